#pragma once
// Making room for new elements in the fixed-size installation arrays and filling them: the first free
// element of a kind, the defaults of a new element, the copy of an element under a new name, and whether
// an element, module or interface exists (judged, as everywhere in the program, by its display text).
// Names are UTF-8 here and stored in the installation's code page.

#include <string>

namespace zeb {

struct Installation;

// The index of the first free element of the kind within the part of its array that the model uses, or -1.
// On -1, unless quiet, the box "No More <kind name> Available!" is shown through the Prompter.
int FindFreeElement(const Installation& inst, int kind, bool quiet = false);
// The box "No More <kind name> Available!" (texts 910 and 911 around the kind's name).
void ShowNoMoreElementsBox(int kind);

// Stores name (padded or cut to the field: 50 characters, rooms 25) and the defaults of a new element of
// the kind. Kinds without an array, and an index outside the array, change nothing.
void InitNewElement(Installation& inst, int kind, int index, const std::string& name);

// Fills element dest with a copy of element source named "Copie Of <source name>" (in the active language).
void CopyElement(Installation& inst, int kind, int dest, int source);

// Whether the element exists: its display name (first 50 characters) is not blank. False for index -1.
// Kinds shown by a fixed text (kind 0, kinds without a name of their own) always exist.
bool ElementExists(const Installation& inst, int kind, int index);

// Whether a module, interface or not-connected output of the list group exists, judged by its list text
// without flags (first 50 characters). False for index -1 and for an index outside the group's array.
bool ItemExists(const Installation& inst, int listGroup, int index);

}  // namespace zeb
