/*
 * Answers questions about an ambient with read-only queries on Ambientes, Mesas and Ventas.
 * Choosing a table runs downwards: AmbienteConMesas checks that an ambient with tables exists,
 * SeleccionarMesa shows the window, and MesasLibres supplies its rows. `ambiente` travels by
 * reference along the first two, so an empty one comes back filled from the chosen row. Nothing is
 * locked here, so a table listed as free can be taken before its account is opened.
 */
#include "restaurante/AmbientesRestaurante.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "restaurante/IVentanasRestaurante.h"

namespace {
const QString kDEF = QStringLiteral("DEF");
}

// A failed query ends like a missing row: the ambient's own code is returned.
QString AmbientesRestaurante::AmbienteBotonera(clsDB& db, const QString& ambiente) {
  clsRecordset rs;
  if (db.AbrirRs(rs,
                 QStringLiteral("SELECT CopiarBotoneraDesde FROM Ambientes WHERE CopiarBotoneraDesde IS NOT NULL AND "
                                "idAmbiente = ") +
                     db.Sintaxis().Strg(ambiente, false),
                 {.soloAvance = true}) &&
      !rs.Eof())
    return rs.Texto(QStringLiteral("CopiarBotoneraDesde"));
  return ambiente;
}

// `tipo` keeps the caller's value when the query fails or finds no row, so it should be set
// beforehand.
QString AmbientesRestaurante::ComanderaBusquedaAmbiente(clsDB& db, const QString& ambiente, qint32& tipo) {
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT idAmbiente, Tipo, ComanderaBusqueda FROM Ambientes WHERE idAmbiente = ") +
                      db.Sintaxis().Strg(ambiente, false),
                  {.soloAvance = true}) ||
      rs.Eof())
    return {};
  if (rs.EsNulo(QStringLiteral("Tipo"))) {
    tipo = 0;
    return {};
  }
  tipo = rs.Entero(QStringLiteral("Tipo"));
  // `tipo` is already written here, so an empty answer can still come with a kind of 0 or less.
  if (tipo <= 0) return {};
  const QString area = rs.Texto(QStringLiteral("ComanderaBusqueda"));
  return area.isEmpty() ? kDEF : area;
}

bool AmbientesRestaurante::AmbienteConMesas(clsDB& db, const QString& usuario, QString& ambiente, QString& mesa,
                                            const QString& excluida) {
  mesa.clear();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // With no ambient given, one row is enough, because only its existence matters.
  const QString sql =
      ambiente.isEmpty()
          ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE Tipo = 2"))
          : QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE idAmbiente = ") + s.Strg(ambiente, false) +
                QStringLiteral(" AND Tipo = 2");
  if (!db.HayRegistrosSQL(sql)) return true;
  mesa = SeleccionarMesa(db, usuario, ambiente, excluida);
  // Both are tested because SeleccionarMesa leaves an empty `ambiente` empty when nothing is
  // picked.
  return !ambiente.isEmpty() && !mesa.isEmpty();
}

QString AmbientesRestaurante::SeleccionarMesa(clsDB& db, const QString& usuario, QString& ambiente,
                                              const QString& excluida) {
  std::vector<MesaLibre> mesas;
  if (!MesasLibres(db, usuario, ambiente, mesas)) return {};
  // Done before the window opens, so that the index it returns refers to this same shortened list.
  // Both codes must match, since another ambient may use the same table code.
  if (!excluida.isEmpty())
    std::erase_if(mesas, [&](const MesaLibre& m) { return m.idAmbiente == ambiente && m.idMesa == excluida; });
  if (mesas.empty()) return {};
  qint32 elegida = -1;
  // The index comes from the window, so it is checked against the list before use; -1 stands for
  // no choice.
  if (!Servicio<IVentanasRestaurante>()->SeleccionarMesa(mesas, elegida) || elegida < 0 ||
      elegida >= static_cast<qint32>(mesas.size()))
    return {};
  const MesaLibre& m = mesas[static_cast<size_t>(elegida)];
  // Written only after a valid choice; a cancel leaves the caller's ambient as it was.
  if (ambiente.isEmpty()) ambiente = m.idAmbiente;
  return m.idMesa;
}

bool AmbientesRestaurante::MesasLibres(clsDB& db, const QString& usuario, const QString& ambiente,
                                       std::vector<MesaLibre>& mesas) {
  mesas.clear();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QString sql = QStringLiteral("SELECT idAmbiente, idMesa, Descripcion FROM Mesas WHERE Activa = ") + s.sTrue();
  if (!ambiente.isEmpty()) sql += QStringLiteral(" AND idAmbiente = ") + s.Strg(ambiente, false);
  // An open account (as every list of accounts counts one) of anybody else
  // holds the table; one nobody signed is another user's too, and without
  // a waiter every open account is somebody else's.
  sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Ventas V WHERE V.Ambiente = Mesas.idAmbiente AND V.Mesa = "
                        "Mesas.idMesa AND V.VentaRealizada = ") +
         s.sFalse() + QStringLiteral(" AND V.Anulado = ") + s.sFalse() + QStringLiteral(" AND V.Borrador = ") +
         s.sTrue() + QStringLiteral(" AND V.PuntoDeVenta = ") + s.sTrue();
  // The NULL test is needed because in SQL NULL <> 'ANA' is not true, and an unsigned account
  // would otherwise leave its table listed. For waiter ANA, a table whose only open account is
  // hers stays in the list.
  if (!usuario.isEmpty())
    sql += QStringLiteral(" AND (V.idUsuario IS NULL OR V.idUsuario <> ") + s.Strg(usuario, false) +
           QStringLiteral(")");
  // The first parenthesis closes the NOT EXISTS subquery, so any condition on the account must be
  // appended before this point.
  sql += QStringLiteral(") ORDER BY idAmbiente, idMesa");
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext())
    mesas.push_back({rs.Texto(QStringLiteral("idAmbiente")), rs.Texto(QStringLiteral("idMesa")),
                     rs.Texto(QStringLiteral("Descripcion"))});
  return true;
}
