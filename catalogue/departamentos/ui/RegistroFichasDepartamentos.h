#pragma once

// Registers the cards of departments and classifications by number: the
// department card (7), the transaction categories (45), the line
// categories (51) and the department classes (66).
void RegistrarFichasDepartamentos();
