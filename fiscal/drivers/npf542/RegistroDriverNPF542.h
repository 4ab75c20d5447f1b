#pragma once

// Registers the NPF542 driver for printer type 2 with
// FabricaImpresorasFiscales.
void RegistrarDriverNPF542();
