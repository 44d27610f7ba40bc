#pragma once
// The editor host an adapter process makes: the effect's editor in the host's window or, in a
// build without the toolkit, one with nothing to show.

class IPTAdapterUI;

// process is the IPTAdapterProcess the editor host belongs to.
IPTAdapterUI* CreateCPTAdapterUI(void* process);
