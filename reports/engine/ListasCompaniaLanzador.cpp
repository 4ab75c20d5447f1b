/*
 * Keeps the launcher's two linked lists, companies and branches, in step with what is chosen.
 * Llenar must come first: it stores the user's codes, reads the companies and chooses one, and
 * each company choice goes through ElegirCompania, which rebuilds the branches. The line for all
 * exists only among the visible lines and never among the codes, so line and code positions differ
 * by one when it is present.
 */
#include "ListasCompaniaLanzador.h"

#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"

QString ListasCompaniaLanzador::NombreVisible(const QString& guardado, const QString& codigo) {
  QString copia = guardado;
  bool exito = false;
  // Decrypt works on a copy, so the stored text is still intact when it has to be shown as it is.
  const QString claro = clsEncriptor().Decrypt(copia, exito);
  if (exito && !claro.isEmpty()) return claro;
  // The seeded rows and rows typed before the names were enciphered hold
  // plain text; an empty line would leave the user guessing.
  if (!exito && !guardado.trimmed().isEmpty()) return guardado;
  // Reached when the text deciphers to nothing, or does not decipher and is blank.
  return codigo;
}

bool ListasCompaniaLanzador::Llenar(const QString& codigoCompania, const QString& codigoSede) {
  companiaUsuario_ = codigoCompania;
  sedeUsuario_ = codigoSede;
  companias_ = {};
  sedes_ = {};
  posicionActual_ = -1;

  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idCompania, Activo, Descripcion FROM Companias ORDER BY idCompania"),
                   {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString codigo = rs.Texto(QStringLiteral("idCompania"));
    const bool esActual = codigo.compare(codigoCompania, Qt::CaseInsensitive) == 0;
    // An inactive company is skipped unless it is the user's own.
    if (!rs.Logico(QStringLiteral("Activo")) && !esActual) continue;
    // Taken before the append, so it is the index the code is about to receive.
    if (esActual) posicionActual_ = static_cast<int>(companias_.codigos.size());
    companias_.codigos.append(codigo);
    companias_.lineas.append(NombreVisible(rs.Texto(QStringLiteral("Descripcion")), codigo));
  }
  rs.Close();

  if (companias_.lineas.size() >= 2) {
    companias_.lineas.prepend(TextoTodasCompanias());
    companias_.conTodas = true;
  }
  ElegirCompania(FilaCompaniaActual() >= 0 ? FilaCompaniaActual() : (companias_.conTodas ? 0 : -1));
  return true;
}

int ListasCompaniaLanzador::FilaCompaniaActual() const {
  return posicionActual_ < 0 ? -1 : posicionActual_ + (companias_.conTodas ? 1 : 0);
}

void ListasCompaniaLanzador::ElegirCompania(int fila) {
  companias_.fila = fila >= 0 && fila < companias_.lineas.size() ? fila : -1;
  const QString codigo = companias_.codigo(companias_.fila);
  // Covers both the line for all and no line: the branch list then holds just its own line for
  // all, with no codes behind it.
  if (codigo.isEmpty()) {
    sedes_ = {};
    sedes_.lineas = {TextoTodasSedes()};
    sedes_.conTodas = true;
    sedes_.fila = 0;
    return;
  }
  LlenarSedes(codigo);
}

void ListasCompaniaLanzador::ElegirSede(int fila) {
  sedes_.fila = fila >= 0 && fila < sedes_.lineas.size() ? fila : -1;
}

void ListasCompaniaLanzador::VolverACompaniaActual() {
  const int actual = FilaCompaniaActual();
  // Choosing the same company again would rebuild the branches and lose the branch picked by hand,
  // so it is skipped.
  if (actual >= 0 && actual != companias_.fila) ElegirCompania(actual);
}

void ListasCompaniaLanzador::LlenarSedes(const QString& compania) {
  sedes_ = {};
  // The user's branch is the one to choose whenever the user's company is
  // listed, not only the first time.
  QString preseleccion = compania.compare(companiaUsuario_, Qt::CaseInsensitive) == 0 ? sedeUsuario_ : QString();
  clsRecordset rs;
  // If the read fails, the branch list stays empty with no line chosen, and CompaniaSeleccionada
  // then returns empty as well.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCompaniaSede, DireccionEsFiscal, Descripcion FROM CompaniasSede "
                                       "WHERE idCompania = ? ORDER BY idCompaniaSede"),
                        {compania}, {.soloAvance = true}))
    return;
  int porOmision = -1;
  bool elegidaPorCodigo = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString codigo = rs.Texto(QStringLiteral("idCompaniaSede"));
    const int posicion = static_cast<int>(sedes_.codigos.size());
    sedes_.codigos.append(codigo);
    sedes_.lineas.append(NombreVisible(rs.Texto(QStringLiteral("Descripcion")), codigo));
    // The user's own branch wins over a fiscal-address one wherever it comes in the order;
    // clearing preseleccion ends the search for it.
    if (!preseleccion.isEmpty() && codigo.compare(preseleccion, Qt::CaseInsensitive) == 0) {
      porOmision = posicion;  // also over a fiscal-address branch found earlier
      elegidaPorCodigo = true;
      preseleccion.clear();
    } else if (porOmision < 0 && !elegidaPorCodigo && rs.Logico(QStringLiteral("DireccionEsFiscal"))) {
      porOmision = posicion;
    }
  }
  rs.Close();
  if (sedes_.lineas.size() >= 2) {
    sedes_.lineas.prepend(TextoTodasSedes());
    sedes_.conTodas = true;
    sedes_.fila = porOmision + 1;
  } else {
    // A lone branch is chosen whatever it is.
    sedes_.fila = sedes_.lineas.isEmpty() ? -1 : 0;
  }
}

QString ListasCompaniaLanzador::CompaniaSeleccionada() const {
  // A company counts as selected only while a branch line is chosen too.
  if (companias_.fila < 0 || sedes_.fila < 0) return {};
  return companias_.codigo(companias_.fila);
}

QString ListasCompaniaLanzador::SedeSeleccionada() const {
  if (companias_.fila < 0 || sedes_.fila < 0 || CompaniaSeleccionada().isEmpty()) return {};
  return sedes_.codigo(sedes_.fila);
}

bool ListasCompaniaLanzador::SePuedeMostrar(bool elegirCompania, bool elegirSede) const {
  // Two lines already mean two real entries, because the line for all is added only from two
  // upwards; the single line shown for all companies offers no choice.
  return (companias_.lineas.size() > 1 && elegirCompania) || (sedes_.lineas.size() > 1 && elegirSede);
}
