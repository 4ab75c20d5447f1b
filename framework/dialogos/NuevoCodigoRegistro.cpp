#include "dialogos/NuevoCodigoRegistro.h"

#include "campos/ReglasCampos.h"
#include "clsDB.h"

namespace {
// Trims spaces only, as the fields are trimmed; tabs and line breaks are
// content.
QString sinEspacios(const QString& t) {
  qsizetype i = 0, f = t.size();
  while (i < f && t.at(i) == u' ') ++i;
  while (f > i && t.at(f - 1) == u' ') --f;
  return t.mid(i, f - i);
}
}  // namespace

QString NuevoCodigoRegistro::NormalizarNombre(const QString& nombre) { return sinEspacios(nombre.toUpper()); }

QString NuevoCodigoRegistro::NormalizarCodigo(const QString& codigo) {
  return ReglasCampos::acomodarCodigo(codigo, kLongitudCodigo);
}

QString NuevoCodigoRegistro::ProponerCodigo(const QString& nombre) {
  const QString n = NormalizarNombre(nombre);
  if (n.isEmpty()) return {};
  QString codigo;
  for (const QString& pieza : n.split(u' ')) codigo += pieza.left(3);
  codigo.remove(u'.').remove(u',');
  return NormalizarCodigo(codigo);
}

NuevoCodigoRegistro::Resultado NuevoCodigoRegistro::Verificar(QString& nombre, QString& codigo,
                                                              const QString& SQLVerificar, clsDB* db) {
  nombre = NormalizarNombre(nombre);
  if (nombre.isEmpty()) return Resultado::NombreVacio;
  codigo = NormalizarCodigo(codigo);
  if (codigo.isEmpty()) return Resultado::CodigoVacio;
  if (SQLVerificar.isEmpty()) return Resultado::Aceptado;
  if (!db) return Resultado::VerificacionFallida;
  bool exito = false;
  const bool hay = db->HayRegistrosSQL(SQLVerificar + u' ' + db->Sintaxis().Strg(codigo, true), &exito);
  if (!exito) return Resultado::VerificacionFallida;
  return hay ? Resultado::CodigoExiste : Resultado::Aceptado;
}
