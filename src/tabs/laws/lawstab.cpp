#include "tabs/laws/lawstab.h"

LawsTab::LawsTab(kit::Window& window) : w_(window) {}
