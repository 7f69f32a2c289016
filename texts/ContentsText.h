#pragma once
// The contents description of an element: what it holds or does, on a few lines ended by CR LF (the
// preview of a key's function in the interface editor and of a clock line in the time-program tool).
// UTF-8, in the active language.

#include <string>

namespace zeb {

struct Installation;

// The description of element number of the kind (outputs 1, 2, 103 by output number; kind 0 a
// not-connected output). Kinds without a description, and numbers outside their array, give the empty
// text (a general mood outside its array gives only its two separating line ends). Never fails.
std::string FunctionContentsText(const Installation& inst, int kind, int number);

}  // namespace zeb
