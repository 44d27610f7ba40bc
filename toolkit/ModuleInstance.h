// The module the toolkit is running in: the plug-in sets its instance handle before it makes an
// editor, and the drawing back end finds the module's bitmaps through it.
#pragma once

void setModuleInstance(void* handle);
void* getModuleInstance();
