/*
 * Makes the toolkit-less editor host, which shows nothing.
 */
#include "CPTAdapterWindowlessUI.h"

#include "PTAdapterUIFactory.h"

IPTAdapterUI* CreateCPTAdapterUI(void* process)
{
    return new CPTAdapterWindowlessUI(static_cast<IPTAdapterProcess*>(process));
}
