#pragma once

// Registers the electronic-invoice driver as printer type 5.
void RegistrarDriverCFDI();
