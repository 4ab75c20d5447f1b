/*
 * Turns the server answers into a connection string, by checking a given login or by preparing the
 * server itself. Both roads build the string first, stop at the first failure and hand the string
 * over only with exito.
 */
#include "ConfiguracionServidorSQL.h"

#include "ConstructorCadenaConexion.h"
#include "CuentaDiaria.h"
#include "ReconocimientoBaseDatos.h"

ConfiguracionServidorSQL::Resultado ConfiguracionServidorSQL::ConfigurarEstacion(const DatosServidorSQL& diaria,
                                                                                 const QString& carpetaScripts) {
  Resultado r;
  QString cadena;
  if (!ConstructorCadenaConexion::Servidor(diaria, cadena, &r.error)) return r;
  // Servidor accepts an empty database name, for a connection to the server alone; a station needs
  // one.
  if (diaria.BaseDatos.isEmpty()) {
    r.error = QStringLiteral("Falta el nombre de la base de datos.");
    return r;
  }
  r.validacion = ValidacionConexion::ValidarConexion(cadena, carpetaScripts);
  if (!r.validacion.valida) {
    r.error = r.validacion.texto();
    return r;
  }
  r.cadena = cadena;
  r.exito = true;
  return r;
}

ConfiguracionServidorSQL::Resultado ConfiguracionServidorSQL::ConfigurarServidorLocal(
    QSqlDatabase admin, const DatosServidorSQL& diaria, const QString& hostPermitido, const QString& carpetaScripts,
    IPresentacionAcciones* presentacion) {
  Resultado r;
  QString cadena;
  // Everything is checked before the server is touched.
  if (!ConstructorCadenaConexion::Servidor(diaria, cadena, &r.error)) return r;
  if (!CuentaDiaria::EsConexionLocal(admin)) {
    r.error = QStringLiteral("La base de datos y su cuenta diaria solo se preparan en el propio servidor.");
    return r;
  }
  // The database comes before the account, because the rights granted in Crear are given table by
  // table on the tables that exist then.
  if (!ReconocimientoBaseDatos::Preparar(admin, diaria.BaseDatos, carpetaScripts, &r.creada, &r.error, presentacion))
    return r;
  if (!CuentaDiaria::Crear(admin, diaria.BaseDatos, diaria.Login, diaria.Clave, hostPermitido, &r.error)) return r;
  // Here the validation is only reported in the result; unlike in ConfigurarEstacion, it does not
  // decide exito.
  r.validacion = ValidacionConexion::Validar(admin, carpetaScripts);
  r.cadena = cadena;
  r.exito = true;
  return r;
}
