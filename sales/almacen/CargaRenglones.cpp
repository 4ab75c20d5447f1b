/*
 * Rebuilds the lines of a stored sale, or of a customer's layaways, from MovimientoInventario_A
 * and its companion tables. CargarRenglones reads the lines into a local vector and indexes them
 * by idMovimientoInventario; each companion statement then runs once for the whole load, and its
 * rows find their line through that index. The optional readers follow, line by line. Once nothing
 * more can make the load fail, the vector is moved into the collection, and the work that needs
 * the collection itself comes last: layaways, service orders and pending service lines.
 */
#include "almacen/CargaRenglones.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "servicios/IEditorRenglonServicio.h"
#include "servicios/IOrdenesServicio.h"
#include "RegistroServicios.h"

namespace {

// The companions of every line of the sale, read with one statement per
// table: a load costs the same few statements whatever its number of lines.
QString deLaVenta(const QString& columnas, const QString& tabla, bool porCliente, const QString& orden,
                  const QString& condicion = {}) {
  // The first column asked for has to be C.idMovimientoInventario, because the callers find the
  // line by column 0. The statement has a single placeholder, the sale or the customer, and the
  // callers bind a single value, so condicion must bring its own leading AND and no placeholder.
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + tabla +
         QStringLiteral(" C INNER JOIN MovimientoInventario_A M ON C.idMovimientoInventario = "
                        "M.idMovimientoInventario WHERE ") +
         (porCliente ? QStringLiteral("M.idCliente = ?") : QStringLiteral("M.idVenta = ?")) + condicion +
         QStringLiteral(" ORDER BY C.idMovimientoInventario, ") + orden;
}

// Two digits, padded with a zero: 1 gives C01 and 12 gives C12.
QString columnaCelda(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

// Returns false so that a caller can set the reason and leave in one statement. The last database
// error goes after a colon when it has text; a blank one leaves que alone.
bool CargaRenglones::falla(const QString& que) {
  const QString error = db_.UltimoError().text().trimmed();
  motivo_ = error.isEmpty() ? que : que + QStringLiteral(": ") + error;
  return false;
}

bool CargaRenglones::CargarRenglones(clsRenglonFactura& lineas, qint32 clave, bool historico,
                                     const QString& idCliente, qint32 reordenar, bool cargarInfoIF,
                                     bool soloLectura) {
  motivo_.clear();
  // A non-empty idCliente wins over clave. The bound key and the column in the WHERE are both
  // chosen by porCliente, here and in deLaVenta, so they must change together.
  const bool porCliente = !idCliente.isEmpty();
  const QVariant llave = porCliente ? QVariant(idCliente) : QVariant(clave);
  // Quantities can tie, so idMovimientoInventario is the second key and keeps the order the same
  // from load to load. With reordenar 0, ids 10, 11 and 12 with quantities 2, 5 and 2 come out as
  // 11, 10, 12.
  const QString orden = reordenar == 0   ? QStringLiteral(" ORDER BY M.Cant DESC, M.idMovimientoInventario")
                        : reordenar == 1 ? QStringLiteral(" ORDER BY M.Cant ASC, M.idMovimientoInventario")
                                         : QStringLiteral(" ORDER BY M.idMovimientoInventario");
  // The left join keeps a line whose item is no longer in Items; its item description and
  // department then arrive as NULL.
  const QString sql = QStringLiteral(
                          "SELECT M.*, I.Descripcion AS DescripcionItem, I.idDepartamento AS DepartamentoItem "
                          "FROM MovimientoInventario_A M LEFT JOIN Items I ON M.idItem = I.idItem WHERE ") +
                      (porCliente ? QStringLiteral("M.idCliente = ?") : QStringLiteral("M.idVenta = ?")) + orden;
  std::vector<LineaVenta> nuevas;
  std::vector<ApartadoCargado> cargados;
  std::vector<qint32> enteras;
  // Lines (0-based) with the service line they kept, by its stored text.
  std::vector<std::pair<size_t, QString>> serviciosPendientes;
  QString clienteApartado;
  // Gives the 0-based position in nuevas for each idMovimientoInventario. Positions stay valid
  // while the vector grows, which pointers would not.
  QHash<qint32, size_t> indice;
  // Taken once, so lines removed without a stored date share the same moment within a load.
  const QDateTime ahora = QDateTime::currentDateTime();
  // Columns are found by name once, on the first row.
  QHash<const char*, int> posiciones;
  QSqlRecord registro;
  const auto leer = [&](const QSqlQuery& q) {
    if (registro.isEmpty()) registro = q.record();
    const auto v = [&](const char* nombre) -> QVariant {
      // The key is the address of the literal, not its text. The same name at another address
      // costs one more indexOf and gives the same column. For a name the row lacks, indexOf gives
      // -1, and QSqlQuery::value then returns an invalid QVariant, which counts as null.
      auto it = posiciones.constFind(nombre);
      if (it == posiciones.constEnd()) it = posiciones.insert(nombre, registro.indexOf(QLatin1String(nombre)));
      return q.value(*it);
    };
    const auto texto = [&](const char* n) { return clsRecordset::TextoDe(v(n)); };
    const auto entero = [&](const char* n) { return clsRecordset::EnteroDe(v(n)); };
    const auto logico = [&](const char* n) { return clsRecordset::LogicoDe(v(n)); };
    const auto monto = [&](const char* n) { return clsRecordset::MontoDe(v(n)); };
    const auto nulo = [&](const char* n) { return v(n).isNull(); };
    LineaVenta l;
    l.idMovimientoInventario = entero("idMovimientoInventario");
    // Either the caller's request or the line's own flag is enough to make it read-only, and
    // RenglonProtegido takes the combined value.
    l.SoloLectura = soloLectura || logico("SoloLectura");
    l.RenglonProtegido = l.SoloLectura;
    l.ModoCant.UtilizaBalanzaVenta = entero("UtilizaBalanzaVenta");
    l.ModoCant.ModoCantX1 = monto("ModoCantX1");
    l.ModoCant.ModoCantY2 = monto("ModoCantY2");
    l.ModoCant.ModoCantZ3 = monto("ModoCantZ3");
    l.CantidadAutomatica = LineaVenta::EsModoAutomatico(l.ModoCant.UtilizaBalanzaVenta);
    l.DescuentoPrP = monto("DescuentoPrP");
    l.idDepartamento = texto("DepartamentoItem");
    l.idItem = texto("idItem");
    l.idUnidad = texto("idUnidad");
    l.ClaseI = entero("ClaseI");
    l.TieneDescripcionPersonal = logico("TieneDescripcionPersonal");
    // Without a personal description the line shows the one Items holds now, so an item renamed
    // since the sale appears under its new name.
    l.Descripcion = l.TieneDescripcionPersonal ? texto("DescripcionPersonal") : texto("DescripcionItem");
    // Null and 0 differ here: a stored percentage of 0 still makes this a tip line, while a null
    // one does not.
    l.TienePorcentajeTip = !nulo("PorcentajeTip");
    l.PorcentajeTip = monto("PorcentajeTip");
    l.EsTip = l.TienePorcentajeTip;
    l.ItemCapaCodigo = texto("ItemCapaCodigo");
    l.TieneCapa = 1;
    l.AlicuotaImpuesto = monto("AlicuotaImpuesto");
    l.Cant = monto("Cant");
    l.idDeposito = texto("idDeposito");
    l.idLista = texto("idLista");
    l.PrecioModificadoManual = logico("PrecioModificadoManual");
    l.PrecioUnitario = monto("PrecioUnitario");
    l.DescuentoUnitario = monto("DescuentoUnitario");
    l.DescuentoTotalNeto = monto("DescuentoTotalNeto");
    l.PrecioTotalNeto = monto("PrecioTotalNeto");
    l.Garantia = entero("Garantia");
    l.Impuesto = monto("Impuesto");
    l.EsImportado = logico("EsImportado");
    l.Ext_FactorCambio = monto("Ext_FactorCambio");
    l.Ext_Moneda = texto("Ext_Moneda");
    l.Ext_PrecioModificadoManual = logico("Ext_PrecioModificadoManual");
    l.Ext_PrecioTotalNeto = monto("Ext_PrecioTotalNeto");
    l.Ext_PrecioUnitario = monto("Ext_PrecioUnitario");
    l.Exento = logico("Exento");
    l.CostoUnitario = monto("CostoUnitario");
    l.CostoTotalNeto = monto("CostoTotalNeto");
    l.CostoCAPUnitario = monto("CostoCAPUnitario");
    l.CostoCAPNeto = monto("CostoCAPNeto");
    l.PorcentajeCAP = monto("PorcentajeCAP");
    // Rows stored before the average cost was kept carry the last cost.
    if (nulo("CostoUnitarioProm")) {
      l.CostoUnitarioProm = l.CostoUnitario;
      l.CostoTotalNetoProm = l.CostoTotalNeto;
    } else {
      l.CostoUnitarioProm = monto("CostoUnitarioProm");
      l.CostoTotalNetoProm = monto("CostoTotalNetoProm");
    }
    l.RequiereSeriales = logico("RequiereSeriales");
    l.RequiereSerialesCompuesto = logico("RequiereSerialesCompuesto");
    l.CategoriaRenglon = texto("CategoriaRenglon");
    l.idComanda = texto("idComanda");
    l.idComandaAnulacion = texto("idComandaAnulacion");
    l.Quitado = logico("Quitado");
    // Who removed the line, from where and when are read for removed lines only; on the others
    // these fields keep their initial values.
    if (l.Quitado) {
      l.QuitadoPor = texto("QuitadoPor");
      l.QuitadoDesde = texto("QuitadoDesde");
      const QVariant f = v("QuitadoFecha");
      l.QuitadoFecha = f.isNull() ? ahora : f.toDateTime();
    }
    l.RequiereServidores = logico("RequiereServidores");
    if (logico("ContieneInfoBulto")) {
      l.InfoBulto.ContieneInfoBulto = true;
      l.InfoBulto.InfoBultoPzas = entero("InfoBultoPzas");
      l.InfoBulto.InfoBultoTitulo = texto("InfoBultoTitulo");
    }
    // Tells a line with no recorded balance from one whose balance is 0, since the amount alone
    // reads 0 in both cases.
    l.TieneSaldoExistencia = !nulo("SaldoExistencia");
    l.SaldoExistencia = monto("SaldoExistencia");
    if (logico("ContieneInfoPresentacion")) {
      l.InfoPresentacionPzas = monto("InfoPresentacionPzas");
      l.InfoPresentacionUnidad = texto("InfoPresentacionUnidad");
      // The stored flag is not enough: with an empty unit the presentation counts as absent, even
      // though its pieces were read.
      l.ContieneInfoPresentacion = !l.InfoPresentacionUnidad.isEmpty();
    }
    // Must come before the push_back: size() is still the position this line is about to take (0
    // for the first), and the next statement moves l away.
    indice.insert(l.idMovimientoInventario, nuevas.size());
    nuevas.push_back(std::move(l));
  };
  if (!db_.SentenciaReutilizableSilenciosa(sql).Recorrer({llave}, leer))
    return falla(QStringLiteral("No se pudieron leer los renglones de la venta"));

  // Gives null for a companion row whose line was not among those read, and the callers pass that
  // row over. The pointer goes into nuevas and stays valid because no line is added after this
  // point.
  const auto lineaDe = [&](const QSqlQuery& q) -> LineaVenta* {
    const auto it = indice.constFind(clsRecordset::EnteroDe(q.value(0)));
    return it == indice.constEnd() ? nullptr : &nuevas[*it];
  };
  // A sale without lines is not a failure: the companion statements are skipped and the empty set
  // is adopted like any other.
  if (!nuevas.empty()) {
    // Columns 0 to 2 are fixed and the cells follow them, so cell n sits at column 2 + n: cell 1
    // at 3, cell 4 at 6. The reading loop below relies on this order.
    QString cols = QStringLiteral("C.idMovimientoInventario, C.idPatron, C.Descripcion");
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) cols += QStringLiteral(", C.") + columnaCelda(n);
    const bool patrones =
        db_.SentenciaReutilizableSilenciosa(deLaVenta(cols, QStringLiteral("MovimientoInventario_Patrones_A"),
                                                      porCliente, QStringLiteral("C.TipoCantidad"),
                                                      QStringLiteral(" AND C.TipoCantidad = 1")))
            .Recorrer({llave}, [&](const QSqlQuery& q) {
              LineaVenta* l = lineaDe(q);
              if (!l) return;
              l->Patron = DatosPatron{};
              l->Patron.idPatron = clsRecordset::TextoDe(q.value(1));
              l->DescripcionPatron = clsRecordset::TextoDe(q.value(2));
              // The pattern's quantity is worked out from its cells, not read: cells of 2, 0 and 3
              // with the rest at 0 give 5. The sum runs in 64 bits and is narrowed only at the
              // end.
              qint64 total = 0;
              for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
                l->Patron.celda(n) = clsRecordset::EnteroDe(q.value(2 + n));
                total += l->Patron.celda(n);
              }
              l->Patron.Cantidad = static_cast<qint32>(total);
            });
    if (!patrones) return falla(QStringLiteral("No se pudieron leer las tallas de los renglones"));

    const bool componentes =
        db_.SentenciaReutilizableSilenciosa(
               deLaVenta(QStringLiteral("C.idMovimientoInventario, C.idItem, C.Cant, C.idUnidad, C.Opcion, "
                                        "C.CostoUnitario, C.ItemCapaCodigo, C.TieneSaldoExistencia, C.SaldoExistencia"),
                         QStringLiteral("MovimientoInventario_CompuestoDetalle_A"), porCliente,
                         QStringLiteral("C.idComponenteMovimiento")))
            .Recorrer({llave}, [&](const QSqlQuery& q) {
              LineaVenta* l = lineaDe(q);
              if (!l) return;
              ComponenteCompuesto c;
              c.idItem = clsRecordset::TextoDe(q.value(1));
              c.Cant = clsRecordset::MontoDe(q.value(2));
              c.idUnidad = clsRecordset::TextoDe(q.value(3));
              c.Opcion = clsRecordset::TextoDe(q.value(4));
              c.CostoUnitario = clsRecordset::MontoDe(q.value(5));
              c.ItemCapaCodigo = clsRecordset::TextoDe(q.value(6));
              c.TieneSaldoExistencia = clsRecordset::LogicoDe(q.value(7));
              c.SaldoExistencia = clsRecordset::MontoDe(q.value(8));
              l->Componentes.push_back(c);
              // Set again after each component, so the count always matches the list. The rows of
              // a line come by idComponenteMovimiento, and the list keeps that order.
              l->NumeroComponentes = static_cast<qint32>(l->Componentes.size());
            });
    if (!componentes) return falla(QStringLiteral("No se pudieron leer los componentes de los renglones"));

    const bool comanderas =
        db_.SentenciaReutilizableSilenciosa(deLaVenta(QStringLiteral("C.idMovimientoInventario, C.idAreaComanda"),
                                                      QStringLiteral("MovimientoInventario_A_ComanderasDestino"),
                                                      porCliente, QStringLiteral("C.idRenglonComandera")))
            .Recorrer({llave}, [&](const QSqlQuery& q) {
              // The rows of a line are sorted by idRenglonComandera, so its areas are added in
              // that order.
              if (LineaVenta* l = lineaDe(q)) l->Comandera.Agregar(clsRecordset::TextoDe(q.value(1)));
            });
    if (!comanderas) return falla(QStringLiteral("No se pudieron leer las áreas de comanda de los renglones"));

    const bool variantes =
        db_.SentenciaReutilizableSilenciosa(deLaVenta(QStringLiteral("C.idMovimientoInventario, C.Descripcion"),
                                                      QStringLiteral("MovimientoInventario_A_Variantes"), porCliente,
                                                      QStringLiteral("C.Orden")))
            .Recorrer({llave}, [&](const QSqlQuery& q) {
              // C.Orden sorts the variants within their line, and they are added in that sequence.
              if (LineaVenta* l = lineaDe(q)) l->Variante.Agregar(clsRecordset::TextoDe(q.value(1)));
            });
    if (!variantes) return falla(QStringLiteral("No se pudieron leer las variantes de los renglones"));

    // A kept sale made from a layaway takes back the rows it was loaded
    // from, so that realising it later still takes its goods from them.
    // A realised sale's rows were taken at its posting.
    if (!porCliente && !historico) {
      // The literal false picks the idVenta filter, which agrees with llave: in this block
      // porCliente is false and llave holds clave.
      const bool apartados =
          db_.SentenciaReutilizableSilenciosa(
                 deLaVenta(QStringLiteral("C.idMovimientoInventario, C.idApartado, C.CantApartado, "
                                          "C.idClienteApartado"),
                           QStringLiteral("MovimientoInventario_A_Apartado"), false, QStringLiteral("C.idApartado")))
              .Recorrer({llave}, [&](const QSqlQuery& q) {
                LineaVenta* l = lineaDe(q);
                if (!l) return;
                // One customer's layaway per sale: a row of another is not taken.
                const QString cliente = clsRecordset::TextoDe(q.value(3));
                // The first row taken sets the customer for the rest. A line whose row is passed
                // over still loads, but gets no idApartado from it.
                if (!clienteApartado.isEmpty() && cliente != clienteApartado) return;
                clienteApartado = cliente;
                l->idApartado = clsRecordset::EnteroDe(q.value(1));
                // A layaway is listed once however many lines came from it: two lines of layaway 7
                // give one entry, with the CantApartado of the first row read.
                if (std::none_of(cargados.begin(), cargados.end(), [&](const auto& c) { return c.id == l->idApartado; }))
                  cargados.push_back({l->idApartado, clsRecordset::MontoDe(q.value(2))});
              });
      if (!apartados) return falla(QStringLiteral("No se pudieron leer los apartados de los renglones"));

      // A kept sale that bills service orders takes back what each line
      // bills and which orders it bills whole, so that realising it later
      // still bills them and closes them.
      const bool servicios =
          db_.SentenciaReutilizableSilenciosa(
                 deLaVenta(QStringLiteral("C.idMovimientoInventario, C.idOrden, C.idOrdenServicioDetalle, C.idCuota, "
                                          "C.idClienteOrden, C.idPaciente, C.OrdenEntera"),
                           QStringLiteral("MovimientoInventario_A_ServicioCuota"), false, QStringLiteral("C.idOrden")))
              .Recorrer({llave}, [&](const QSqlQuery& q) {
                LineaVenta* l = lineaDe(q);
                if (!l) return;
                InfoCuotaServicio& c = l->InfoCuota;
                c.idOrden = clsRecordset::EnteroDe(q.value(1));
                // Only the key of the order line is set here. CompletarLineasOrdenes later uses it
                // to find the order's present line and replace Linea whole.
                c.Linea.idOrdenServicioDetalle = clsRecordset::EnteroDe(q.value(2));
                c.idCuota = clsRecordset::EnteroDe(q.value(3));
                c.idCliente = clsRecordset::TextoDe(q.value(4));
                c.idPaciente = clsRecordset::TextoDe(q.value(5));
                l->EsServicio = true;
                // The mark is stored on each line, but the order has to be noted once, so further
                // lines of an order already in the list add nothing.
                if (clsRecordset::LogicoDe(q.value(6)) &&
                    std::find(enteras.begin(), enteras.end(), c.idOrden) == enteras.end())
                  enteras.push_back(c.idOrden);
              });
      if (!servicios) return falla(QStringLiteral("No se pudieron leer las órdenes de servicio de los renglones"));

      // A kept sale's own service lines, their orders still to be made:
      // realised later, the sale makes them as if it had never been kept.
      const bool pendientes =
          db_.SentenciaReutilizableSilenciosa(deLaVenta(QStringLiteral("C.idMovimientoInventario, C.Datos"),
                                                        QStringLiteral("MovimientoInventario_A_ServicioPendiente"),
                                                        false, QStringLiteral("C.idMovimientoInventario")))
              .Recorrer({llave}, [&](const QSqlQuery& q) {
                const auto it = indice.constFind(clsRecordset::EnteroDe(q.value(0)));
                // A removed line does not take its pending service back. For the others the
                // position is noted, not a pointer, because the vector is moved into the
                // collection before the services are recovered.
                if (it == indice.constEnd() || nuevas[*it].Quitado) return;
                serviciosPendientes.emplace_back(*it, clsRecordset::TextoDe(q.value(1)));
              });
      if (!pendientes) return falla(QStringLiteral("No se pudieron leer los servicios de los renglones"));
    }
  }

  for (size_t k = 0; k < nuevas.size(); ++k) {
    LineaVenta& l = nuevas[k];
    const qint32 i = static_cast<qint32>(k + 1);
    // A reader that is not installed is no error: the line loads without its serials. Removed
    // lines are left out here but still go through CompletarInfoRenglon below.
    if (!l.Quitado && (l.RequiereSeriales || l.RequiereSerialesCompuesto) && CargarSeriales &&
        !CargarSeriales(db_, l, i, l.idMovimientoInventario, historico))
      return falla(QStringLiteral("No se pudieron leer los seriales del renglón %1").arg(i));
    if (cargarInfoIF && CompletarInfoRenglon && !CompletarInfoRenglon(db_, l))
      return falla(QStringLiteral("No se pudo completar la información del renglón %1").arg(i));
  }
  // Up to here lineas is untouched, and each return of false lies above. What follows works
  // through the collection's own lines, so it cannot run before they are adopted.
  lineas.AdoptarLineasCargadas(std::move(nuevas), historico);
  if (!cargados.empty()) lineas.AdoptarApartadosCargados(clienteApartado, std::move(cargados));
  CompletarLineasOrdenes(lineas, enteras);
  // The service lines go back in the order of their lines. One this
  // installation cannot take back (no service floor, a text of a later
  // version) leaves its line a plain one: the sale still opens.
  for (const auto& [k, datos] : serviciosPendientes) {
    // k is the 0-based position noted while reading, so k + 1 names the same line only while the
    // collection keeps the order in which the lines were adopted.
    LineaVenta& l = lineas.LineaEditable(static_cast<qint32>(k + 1));
    l.IndiceServicio = lineas.Servicios().RecuperarGuardado(datos);
    if (l.IndiceServicio <= 0) continue;
    // A service line of its own: never merged with another.
    l.EsServicio = true;
    // Its service line names patient and staff again: the text the kept
    // line carried for them goes, so the sale shows them once (the
    // posting writes it again).
    const QString extra = lineas.Servicios().TextoGuardadoRenglonVenta(l.IndiceServicio);
    // Only a match at the very end is cut: a description of 30 characters that ends in an extra of
    // 8 keeps its first 22. One edited since, with the text elsewhere, stays whole.
    if (!extra.isEmpty() && l.Descripcion.endsWith(extra)) l.Descripcion.chop(extra.size());
  }
  return true;
}

// Reads each order once, on meeting its first line, and hands its details to that line and the
// later ones. A failure here does not stop the load, so nothing is returned.
void CargaRenglones::CompletarLineasOrdenes(clsRenglonFactura& lineas, const std::vector<qint32>& enteras) {
  // Each order line as the order holds it now: its amounts and instalments
  // for the checks of the posting, its staff for the line's text. An order
  // that can no longer be read leaves its lines with their keys only, and
  // the posting refuses them as changed.
  std::vector<qint32> leidas;
  auto ordenes = Servicio<IOrdenesServicio>();
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const qint32 orden = lineas.Linea(i).InfoCuota.idOrden;
    // An idOrden of 0 or less means the line bills no order. With lines of orders 4, 4 and 9, the
    // second line is skipped through leidas and two orders are read.
    if (orden <= 0 || std::find(leidas.begin(), leidas.end(), orden) != leidas.end()) continue;
    // Noted before the reading, so an order that fails to load is not tried again for its other
    // lines.
    leidas.push_back(orden);
    std::vector<LineaOrdenServicio> deLaOrden;
    QString razon;
    if (!ordenes->CargarRenglones(db_, orden, deLaOrden, razon)) continue;
    // Starting at i misses nothing: an earlier line of this order would already have put it in
    // leidas.
    for (qint32 j = i; j <= lineas.Renglones(); ++j) {
      InfoCuotaServicio& c = lineas.LineaEditable(j).InfoCuota;
      if (c.idOrden != orden) continue;
      const auto it = std::find_if(deLaOrden.begin(), deLaOrden.end(), [&](const LineaOrdenServicio& o) {
        return o.idOrdenServicioDetalle == c.Linea.idOrdenServicioDetalle;
      });
      // A detail the order no longer has leaves the line with the key it was stored with.
      if (it != deLaOrden.end()) c.Linea = *it;
    }
  }
  // The orders it invoices whole are closed under the stamp they carry now.
  for (const qint32 orden : enteras) {
    clsRecordset rs;
    // An order that cannot be read or no longer exists is not noted, and the loop goes on with the
    // others. The Eof test also ensures there is a row to take the stamp from.
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden, RWVS FROM OrdenServicios WHERE idOrden = ?"), {orden},
                          {.avisarError = false}) ||
        rs.Eof())
      continue;
    OrdenServicioCargada o;
    o.idOrden = orden;
    o.Sello.CapturarTS(rs);
    lineas.AnotarOrdenServicioCargada(std::move(o));
  }
}
