#pragma once

// The presentations card of items, by its number.
void RegistrarFichaPresentaciones();
