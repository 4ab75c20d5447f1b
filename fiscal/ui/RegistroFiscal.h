#pragma once

// Registers the fiscal services (the taxpayer identity of each country,
// the number prompt) and the fiscal cards (numbering, 43)
// with the framework, at start-up.
void RegistrarFiscal();
