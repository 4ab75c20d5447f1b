#pragma once

// What a target database is to this program.
enum class EstadoBaseDatos {
  // The server has no database of that name.
  NoExiste,
  // It exists and holds no table at all.
  Vacia,
  // Usuarios, Valores and Companias are there and Valores has rows.
  DelSistema,
  // The three tables are there but Valores is empty: a creation that
  // never finished.
  Incompleta,
  // It holds tables of something else.
  Ajena,
  // It could not be read (the reason goes with the call).
  Error,
};
