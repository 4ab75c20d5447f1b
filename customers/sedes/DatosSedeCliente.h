#pragma once
#include <QString>

// One level of a branch's place in the political division: the code chosen
// and the name stored with it (the text the list showed).
struct NivelDivisionSede {
  QString codigo;
  QString nombre;
};

// A customer's branch as its editor reads and writes it: the row of
// ClientesSedes and, when the address is categorised, its row of
// ClientesSedesDirecciones.
struct DatosSedeCliente {
  QString idCliente;
  QString idSede;
  QString direccion;
  QString referencia;
  QString personaContacto;
  QString email;
  QString telefonos;
  QString idZona;
  bool categorizada = false;
  QString idRuta;
  NivelDivisionSede pais;
  NivelDivisionSede estado;
  NivelDivisionSede municipio;
  NivelDivisionSede parroquia;
  NivelDivisionSede comunidad;
};
