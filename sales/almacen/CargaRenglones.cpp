#include "almacen/CargaRenglones.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QVariant>

#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// The companions of every line of the sale, read with one statement per
// table: a load costs the same few statements whatever its number of lines.
QString deLaVenta(const QString& columnas, const QString& tabla, bool porCliente, const QString& orden,
                  const QString& condicion = {}) {
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + tabla +
         QStringLiteral(" C INNER JOIN MovimientoInventario_A M ON C.idMovimientoInventario = "
                        "M.idMovimientoInventario WHERE ") +
         (porCliente ? QStringLiteral("M.idCliente = ?") : QStringLiteral("M.idVenta = ?")) + condicion +
         QStringLiteral(" ORDER BY C.idMovimientoInventario, ") + orden;
}

QString columnaCelda(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

bool CargaRenglones::falla(const QString& que) {
  const QString error = db_.UltimoError().text().trimmed();
  motivo_ = error.isEmpty() ? que : que + QStringLiteral(": ") + error;
  return false;
}

bool CargaRenglones::CargarRenglones(clsRenglonFactura& lineas, qint32 clave, bool historico,
                                     const QString& idCliente, qint32 reordenar, bool cargarInfoIF,
                                     bool soloLectura) {
  motivo_.clear();
  const bool porCliente = !idCliente.isEmpty();
  const QVariant llave = porCliente ? QVariant(idCliente) : QVariant(clave);
  const QString orden = reordenar == 0   ? QStringLiteral(" ORDER BY M.Cant DESC, M.idMovimientoInventario")
                        : reordenar == 1 ? QStringLiteral(" ORDER BY M.Cant ASC, M.idMovimientoInventario")
                                         : QStringLiteral(" ORDER BY M.idMovimientoInventario");
  const QString sql = QStringLiteral(
                          "SELECT M.*, I.Descripcion AS DescripcionItem, I.idDepartamento AS DepartamentoItem "
                          "FROM MovimientoInventario_A M LEFT JOIN Items I ON M.idItem = I.idItem WHERE ") +
                      (porCliente ? QStringLiteral("M.idCliente = ?") : QStringLiteral("M.idVenta = ?")) + orden;
  clsRecordset rs;
  if (!db_.SentenciaReutilizableSilenciosa(sql).Abrir(rs, {llave}))
    return falla(QStringLiteral("No se pudieron leer los renglones de la venta"));

  std::vector<LineaVenta> nuevas;
  nuevas.reserve(static_cast<size_t>(std::max(rs.RecordCount(), 0)));
  QHash<qint32, size_t> indice;
  const QDateTime ahora = QDateTime::currentDateTime();
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaVenta l;
    l.idMovimientoInventario = rs.Entero(QStringLiteral("idMovimientoInventario"));
    l.SoloLectura = soloLectura || rs.Logico(QStringLiteral("SoloLectura"));
    l.RenglonProtegido = l.SoloLectura;
    l.ModoCant.UtilizaBalanzaVenta = rs.Entero(QStringLiteral("UtilizaBalanzaVenta"));
    l.ModoCant.ModoCantX1 = rs.MontoCampo(QStringLiteral("ModoCantX1"));
    l.ModoCant.ModoCantY2 = rs.MontoCampo(QStringLiteral("ModoCantY2"));
    l.ModoCant.ModoCantZ3 = rs.MontoCampo(QStringLiteral("ModoCantZ3"));
    l.CantidadAutomatica = LineaVenta::EsModoAutomatico(l.ModoCant.UtilizaBalanzaVenta);
    l.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
    l.idDepartamento = rs.Texto(QStringLiteral("DepartamentoItem"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
    l.TieneDescripcionPersonal = rs.Logico(QStringLiteral("TieneDescripcionPersonal"));
    l.Descripcion = rs.Texto(l.TieneDescripcionPersonal ? QStringLiteral("DescripcionPersonal")
                                                        : QStringLiteral("DescripcionItem"));
    l.TienePorcentajeTip = !rs.EsNulo(QStringLiteral("PorcentajeTip"));
    l.PorcentajeTip = rs.MontoCampo(QStringLiteral("PorcentajeTip"));
    l.EsTip = l.TienePorcentajeTip;
    l.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    l.TieneCapa = 1;
    l.AlicuotaImpuesto = rs.MontoCampo(QStringLiteral("AlicuotaImpuesto"));
    l.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.idLista = rs.Texto(QStringLiteral("idLista"));
    l.PrecioModificadoManual = rs.Logico(QStringLiteral("PrecioModificadoManual"));
    l.PrecioUnitario = rs.MontoCampo(QStringLiteral("PrecioUnitario"));
    l.DescuentoUnitario = rs.MontoCampo(QStringLiteral("DescuentoUnitario"));
    l.DescuentoTotalNeto = rs.MontoCampo(QStringLiteral("DescuentoTotalNeto"));
    l.PrecioTotalNeto = rs.MontoCampo(QStringLiteral("PrecioTotalNeto"));
    l.Garantia = rs.Entero(QStringLiteral("Garantia"));
    l.Impuesto = rs.MontoCampo(QStringLiteral("Impuesto"));
    l.EsImportado = rs.Logico(QStringLiteral("EsImportado"));
    l.Ext_FactorCambio = rs.MontoCampo(QStringLiteral("Ext_FactorCambio"));
    l.Ext_Moneda = rs.Texto(QStringLiteral("Ext_Moneda"));
    l.Ext_PrecioModificadoManual = rs.Logico(QStringLiteral("Ext_PrecioModificadoManual"));
    l.Ext_PrecioTotalNeto = rs.MontoCampo(QStringLiteral("Ext_PrecioTotalNeto"));
    l.Ext_PrecioUnitario = rs.MontoCampo(QStringLiteral("Ext_PrecioUnitario"));
    l.Exento = rs.Logico(QStringLiteral("Exento"));
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoUnitario"));
    l.CostoTotalNeto = rs.MontoCampo(QStringLiteral("CostoTotalNeto"));
    l.CostoCAPUnitario = rs.MontoCampo(QStringLiteral("CostoCAPUnitario"));
    l.CostoCAPNeto = rs.MontoCampo(QStringLiteral("CostoCAPNeto"));
    l.PorcentajeCAP = rs.MontoCampo(QStringLiteral("PorcentajeCAP"));
    // Rows stored before the average cost was kept carry the last cost.
    if (rs.EsNulo(QStringLiteral("CostoUnitarioProm"))) {
      l.CostoUnitarioProm = l.CostoUnitario;
      l.CostoTotalNetoProm = l.CostoTotalNeto;
    } else {
      l.CostoUnitarioProm = rs.MontoCampo(QStringLiteral("CostoUnitarioProm"));
      l.CostoTotalNetoProm = rs.MontoCampo(QStringLiteral("CostoTotalNetoProm"));
    }
    l.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
    l.RequiereSerialesCompuesto = rs.Logico(QStringLiteral("RequiereSerialesCompuesto"));
    l.CategoriaRenglon = rs.Texto(QStringLiteral("CategoriaRenglon"));
    l.idComanda = rs.Texto(QStringLiteral("idComanda"));
    l.idComandaAnulacion = rs.Texto(QStringLiteral("idComandaAnulacion"));
    l.Quitado = rs.Logico(QStringLiteral("Quitado"));
    if (l.Quitado) {
      l.QuitadoPor = rs.Texto(QStringLiteral("QuitadoPor"));
      l.QuitadoDesde = rs.Texto(QStringLiteral("QuitadoDesde"));
      const QVariant f = rs.Valor(QStringLiteral("QuitadoFecha"));
      l.QuitadoFecha = f.isNull() ? ahora : f.toDateTime();
    }
    l.RequiereServidores = rs.Logico(QStringLiteral("RequiereServidores"));
    if (rs.Logico(QStringLiteral("ContieneInfoBulto"))) {
      l.InfoBulto.ContieneInfoBulto = true;
      l.InfoBulto.InfoBultoPzas = rs.Entero(QStringLiteral("InfoBultoPzas"));
      l.InfoBulto.InfoBultoTitulo = rs.Texto(QStringLiteral("InfoBultoTitulo"));
    }
    l.TieneSaldoExistencia = !rs.EsNulo(QStringLiteral("SaldoExistencia"));
    l.SaldoExistencia = rs.MontoCampo(QStringLiteral("SaldoExistencia"));
    if (rs.Logico(QStringLiteral("ContieneInfoPresentacion"))) {
      l.InfoPresentacionPzas = rs.MontoCampo(QStringLiteral("InfoPresentacionPzas"));
      l.InfoPresentacionUnidad = rs.Texto(QStringLiteral("InfoPresentacionUnidad"));
      l.ContieneInfoPresentacion = !l.InfoPresentacionUnidad.isEmpty();
    }
    indice.insert(l.idMovimientoInventario, nuevas.size());
    nuevas.push_back(std::move(l));
  }
  rs.Close();

  const auto lineaDe = [&](const QSqlQuery& q) -> LineaVenta* {
    const auto it = indice.constFind(clsRecordset::EnteroDe(q.value(0)));
    return it == indice.constEnd() ? nullptr : &nuevas[*it];
  };
  if (!nuevas.empty()) {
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
              l->NumeroComponentes = static_cast<qint32>(l->Componentes.size());
            });
    if (!componentes) return falla(QStringLiteral("No se pudieron leer los componentes de los renglones"));

    const bool comanderas =
        db_.SentenciaReutilizableSilenciosa(deLaVenta(QStringLiteral("C.idMovimientoInventario, C.idAreaComanda"),
                                                      QStringLiteral("MovimientoInventario_A_ComanderasDestino"),
                                                      porCliente, QStringLiteral("C.idRenglonComandera")))
            .Recorrer({llave}, [&](const QSqlQuery& q) {
              if (LineaVenta* l = lineaDe(q)) l->Comandera.Agregar(clsRecordset::TextoDe(q.value(1)));
            });
    if (!comanderas) return falla(QStringLiteral("No se pudieron leer las áreas de comanda de los renglones"));

    const bool variantes =
        db_.SentenciaReutilizableSilenciosa(deLaVenta(QStringLiteral("C.idMovimientoInventario, C.Descripcion"),
                                                      QStringLiteral("MovimientoInventario_A_Variantes"), porCliente,
                                                      QStringLiteral("C.Orden")))
            .Recorrer({llave}, [&](const QSqlQuery& q) {
              if (LineaVenta* l = lineaDe(q)) l->Variante.Agregar(clsRecordset::TextoDe(q.value(1)));
            });
    if (!variantes) return falla(QStringLiteral("No se pudieron leer las variantes de los renglones"));
  }

  for (size_t k = 0; k < nuevas.size(); ++k) {
    LineaVenta& l = nuevas[k];
    const qint32 i = static_cast<qint32>(k + 1);
    if (!l.Quitado && (l.RequiereSeriales || l.RequiereSerialesCompuesto) && CargarSeriales &&
        !CargarSeriales(db_, l, i, l.idMovimientoInventario, historico))
      return falla(QStringLiteral("No se pudieron leer los seriales del renglón %1").arg(i));
    if (cargarInfoIF && CompletarInfoRenglon && !CompletarInfoRenglon(db_, l))
      return falla(QStringLiteral("No se pudo completar la información del renglón %1").arg(i));
  }
  lineas.AdoptarLineasCargadas(std::move(nuevas), historico);
  return true;
}
