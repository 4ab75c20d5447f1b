#pragma once
// A tax id that each country's rules refuse and one they take, as a user
// types them in a card, with the name the country gives the id and the
// form a card stores the valid one in (a Panamanian RUC with its check
// digits whole).
struct IdentificacionDePais {
  const char* pais;
  const char* nombre;
  const char* invalido;
  const char* valido;
  const char* guardado;
};

inline constexpr IdentificacionDePais kIdentificacionesDePaises[] = {
    {"VE", "RIF", "J-12345678-9", "j-12345678-4", "J12345678-4"},
    {"DO", "RNC", "101123452", "1-01-12345-1", "101123451"},
    {"MX", "RFC", "GODE561231GR9", "gode-561231-gr8", "GODE561231GR8"},
    {"CO", "NIT", "900123456-7", "9001234568", "900123456-8"},
    {"PA", "RUC", "8-123-456-", "155596713-2-2015 DV 59", "155596713-2-2015 DV 59"},
};
