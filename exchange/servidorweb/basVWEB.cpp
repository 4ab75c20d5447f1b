/*
 * Stands between the callers and the web-shop server's windows: the window procedures check the
 * user's right first and only then hand over to VentanasServidorWeb, which finds the registered
 * opener. The rest is database work on points: reading a point's inventory, listing points for a
 * combo, and marking an item as modified in two statements whose order matters. Procedures without
 * a clsDB parameter that need data take the application's database and give up quietly when there
 * is none.
 */
#include "servidorweb/basVWEB.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/clsVWEB.h"

// The user is looked up at each call, so a change of login counts from the next check on. Callers
// just return on false and must add no message of their own.
bool basVWEB::Permitido(qint32 permiso) {
  // The check shows its own refusal.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), true, true);
}

// A failed query and a point that is not found both come back as an empty string, so the caller
// can't tell them apart.
QString basVWEB::InventarioDePunto(clsDB& db, const QString& idPunto) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT CS.Inv FROM CompaniasSede CS INNER JOIN Puntos P ON CS.idCompania = "
                                      "P.idCompania AND CS.idCompaniaSede = P.idSedeCompania AND P.idPunto = ?"),
                       {db.Sintaxis().ValorStrg(idPunto)}))
    return {};
  return rs.Eof() ? QString() : rs.Texto(QStringLiteral("Inv"));
}

// Each text carries the code after the description: a point P01 described as Centro reads "Centro
// (P01)", which keeps points with equal descriptions apart.
QList<basVWEB::EntradaPunto> basVWEB::PuntosCombo(clsDB& db, bool soloRecibenPedidosInventario) {
  QString sql = QStringLiteral("SELECT idPunto, Descripcion FROM Puntos ");
  if (soloRecibenPedidosInventario)
    sql += QStringLiteral(" WHERE PtoVelmoraRecibePedidosInventario =") + db.Sintaxis().sTrue();
  sql += QStringLiteral(" ORDER BY idPunto");
  QList<EntradaPunto> puntos;
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) return puntos;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString id = rs.Texto(QStringLiteral("idPunto"));
    puntos.append({rs.Texto(QStringLiteral("Descripcion")) + QStringLiteral(" (") + id + u')', id});
  }
  return puntos;
}

// The server test comes before the right, so an installation that is not the web-shop server
// returns false without showing a refusal.
bool basVWEB::SeleccionarPuntosItem(const QString& idItem, QWidget* dueno) {
  clsVWEB* vweb = clsVWEB::Actual();
  if (!vweb || !vweb->EsServidorVWeb()) return false;
  return PublicarItemEnPuntos(idItem, dueno);
}

bool basVWEB::PublicarItemEnPuntos(const QString& idItem, QWidget* dueno) {
  if (!Permitido(kPermisoPublicarItem)) return false;
  return VentanasServidorWeb::SelectorPuntosItem(idItem, dueno);
}

// The environment DEF is kept out of the list, so it can't be picked for editing here.
QString basVWEB::ConsultaAmbientes(clsDB& db) {
  return QStringLiteral("SELECT idAmbiente, Descripcion FROM Ambientes WHERE idAmbiente <> ") +
         db.Sintaxis().Strg(QStringLiteral("DEF"));
}

void basVWEB::EditarCatalogoWeb(QWidget* dueno) {
  if (!Permitido(kPermisoEditarCatalogoWeb)) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const clsSQLSyntaxEngine& sx = db->Sintaxis();
  bool exito = false;
  // HayRegistrosSQL reports a missing row and a failed query apart: exito tells whether the query
  // ran. Without that test a failed read would look like a missing environment and lead to the
  // INSERT.
  const bool hay = db->HayRegistrosSQL(
      QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE idAmbiente = ") + sx.Strg(QStringLiteral("VWEB")), &exito);
  if (!exito) return;
  // The web catalogue's environment, made inactive so that no point of sale
  // shows it as one of its own panels.
  if (!hay && !db->EjecutarSQLParam(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo, Activo) "
                                                   "VALUES (?, ?, 0, ") +
                                        sx.sFalse() + u')',
                                    nullptr, {QStringLiteral("VWEB"), QStringLiteral("TIENDA VELMORAWEB")}))
    return;
  // The list is read after the insertion above, so the VWEB environment is among the choices even
  // on the first run.
  QString ambiente;
  // Several environments: a choice must be made.
  if (!Core::PedirElementoLista(ConsultaAmbientes(*db), ambiente,
                                QStringLiteral("Favor seleccione el ambiente/catálogo a editar"), QString(), true,
                                QStringLiteral("Seleccionar Catalogo"), db))
    return;
  if (ambiente.isEmpty()) return;
  VentanasServidorWeb::EditorCatalogoWeb(ambiente, dueno);
}

void basVWEB::VentanaConexionesPendientes(QWidget* dueno) {
  if (!Permitido(kPermisoConexionesPendientes)) return;
  VentanasServidorWeb::ConexionesPendientes(dueno);
}

void basVWEB::VentanaEntregaItems(QWidget* dueno) {
  if (!Permitido(kPermisoConexionesPendientes)) return;
  VentanasServidorWeb::EntregaItems(dueno);
}

void basVWEB::VentanaPedidosWeb(QWidget* dueno) {
  if (!Permitido(kPermisoPedidosWeb)) return;
  VentanasServidorWeb::PedidosWeb(dueno);
}

void basVWEB::ClaveDEFPuntos(QWidget* dueno) {
  if (!Permitido(kPermisoClaveDEF)) return;
  VentanasServidorWeb::ClaveDEF(dueno);
}

// The three parameters are the same item: the value to insert, the price to look for and the mark
// to rule out. DISTINCT keeps a point to one new row when several price rows match its inventory,
// and NOT EXISTS leaves existing marks alone, active or not.
QString basVWEB::SentenciaInsertarMarcas(clsDB& db) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  // Every point whose branch inventory holds a price for the item and that
  // has no mark for it gets an inactive one, activated by the next
  // statement.
  return QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo) SELECT DISTINCT ?, P.idPunto, ") +
         sx.sFalse() +
         QStringLiteral(
             " FROM Puntos P INNER JOIN CompaniasSede CS ON P.idCompania = CS.idCompania AND "
             "P.idSedeCompania = CS.idCompaniaSede INNER JOIN Precios Pr ON Pr.idItem = ? AND Pr.Inv = "
             "CS.Inv WHERE NOT EXISTS (SELECT M.idItem FROM ItemModificadoPunto M WHERE M.idItem = ? AND "
             "M.idPunto = P.idPunto)");
}

// The parameters go in the order user, item. The filter on inactive marks is what preserves the
// user and date of those already active, and it also limits the count to marks that really
// changed.
QString basVWEB::SentenciaActivarMarcas(clsDB& db) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  return QStringLiteral("UPDATE ItemModificadoPunto SET ModificadoPor = ?, ModificadoFecha = ") + sx.AhoraServidor() +
         QStringLiteral(", Activo = ") + sx.sTrue() + QStringLiteral(" WHERE Activo = ") + sx.sFalse() +
         QStringLiteral(" AND idItem = ?");
}

// The insertion must run first, since the update only activates rows that exist. With three priced
// points, one marked active, one inactive and one unmarked, the first statement adds one row and
// the second activates two, so cuenta is 2. If the update fails, cuenta stays 0 and the new
// inactive marks remain unless the caller rolls back; a later call would activate them.
bool basVWEB::MarcarItemModificadoPuntos(const QString& idItem, clsDB& db, qint32& cuenta, const QString& usuario) {
  cuenta = 0;
  const QVariant item = db.Sintaxis().ValorStrg(idItem, false);
  if (!db.EjecutarSQLParam(SentenciaInsertarMarcas(db), nullptr, {item, item, item})) return false;
  qint32 activadas = 0;
  if (!db.EjecutarSQLParam(SentenciaActivarMarcas(db), &activadas, {db.Sintaxis().ValorStrg(usuario), item}))
    return false;
  cuenta = activadas;
  return true;
}

bool basVWEB::MarcarItemModificadoPuntos(const QString& idItem, qint32& cuenta) {
  cuenta = 0;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  return MarcarItemModificadoPuntos(idItem, *db, cuenta, UsuarioActual::nombre());
}

bool basVWEB::AbrirArchivoFueraDeLinea(QWidget* dueno) {
  if (!Permitido(kPermisoArchivoFueraDeLinea)) return false;
  return VentanasServidorWeb::AbrirArchivoFueraDeLinea(dueno);
}
