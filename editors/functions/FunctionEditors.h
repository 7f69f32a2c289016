#pragma once
// Registration of the function, condition, message and mood editors with the editor dispatch.

namespace zeb {

struct ShellDialogContext;

// Registers every editor of this folder with the editor dispatch (model/ui/EditorDispatch.h). The dispatch
// hands each factory the installation it works on; the rest of the context is the program's and is copied.
void RegisterFunctionEditors(const ShellDialogContext& ctx);

}  // namespace zeb
