#include "ajustes/RenglonesConteo.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "stock/ContextoAjusteSistema.h"

namespace {
const QString kCapaPredeterminada = QStringLiteral("DEF");
QString capa(const RenglonConteo& r) { return r.ItemCapaCodigo.isEmpty() ? kCapaPredeterminada : r.ItemCapaCodigo; }
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
QString error(const clsDB& db, const QString& que) { return que + QStringLiteral(": ") + db.UltimoError().text(); }
}  // namespace

bool RenglonesConteo::TotalCantidades(Monto& fisica, Monto& inventario, Monto& cFisica, Monto& cInventario) const {
  Monto f, i, cf, ci;
  for (const RenglonConteo& r : renglones_) {
    const auto costoF = r.CostoUnitario.multiplicar(r.CantidadFisica);
    const auto costoI = r.CostoUnitario.multiplicar(r.CantidadInventario);
    if (!costoF || !costoI) return false;
    const auto nf = f.sumar(r.CantidadFisica), ni = i.sumar(r.CantidadInventario), ncf = cf.sumar(*costoF),
               nci = ci.sumar(*costoI);
    if (!nf || !ni || !ncf || !nci) return false;
    f = *nf, i = *ni, cf = *ncf, ci = *nci;
  }
  fisica = f, inventario = i, cFisica = cf, cInventario = ci;
  return true;
}

bool RenglonesConteo::EstablecerAjuste(clsDB& db, const ContextoAjusteSistema& contexto, QString& motivo) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  std::vector<size_t> orden(renglones_.size());
  std::iota(orden.begin(), orden.end(), size_t{0});
  auto clave = [&](size_t n) {
    const RenglonConteo& r = renglones_[n];
    return std::make_tuple(r.idDeposito, r.idItem, r.idUnidad, capa(r));
  };
  std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return clave(a) < clave(b); });
  std::vector<Monto> reemplazadas(renglones_.size());
  for (size_t n : orden) {
    const RenglonConteo& r = renglones_[n];
    const QVariantList llave{s.ValorStrg(contexto.Inventario, false), s.ValorStrg(r.idDeposito, false),
                             s.ValorStrg(r.idItem, false), s.ValorStrg(r.idUnidad, false),
                             s.ValorStrg(capa(r), false)};
    qint32 filas = 0;
    // The update takes the row's lock first; what it replaced is read after
    // it, under that lock, so no other station's move slips in between.
    QVariantList valores{monto(r.CantidadFisica)};
    valores += llave;
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Cantidades SET CantidadAnterior = Cantidad, Cantidad = ? "
                                            "WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad = ? "
                                            "AND ItemCapaCodigo = ?"),
                             &filas, valores, {.avisarError = false})) {
      motivo = error(db, QStringLiteral("No se pudo ajustar la existencia de ") + r.idItem);
      return false;
    }
    if (filas == 1) {
      clsRecordset rs;
      if (!db.AbrirRsParam(rs,
                           QStringLiteral("SELECT CantidadAnterior FROM Cantidades WHERE Inv = ? AND idDeposito = ? "
                                          "AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"),
                           llave, {.avisarError = false}) ||
          rs.Eof()) {
        motivo = error(db, QStringLiteral("No se pudo leer la existencia de ") + r.idItem);
        return false;
      }
      reemplazadas[n] = rs.MontoCampo(QStringLiteral("CantidadAnterior"));
      continue;
    }
    // A row never stored held nothing.
    QVariantList fila = llave;
    fila << monto(r.CantidadFisica);
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                            "ItemCapaCodigo, Cantidad) VALUES (?, ?, ?, ?, ?, ?)"),
                             &filas, fila, {.avisarError = false}) ||
        filas != 1) {
      motivo = error(db, QStringLiteral("No se pudo crear la existencia de ") + r.idItem);
      return false;
    }
    reemplazadas[n] = Monto(0);
  }
  reemplazadas_ = std::move(reemplazadas);
  return true;
}

bool RenglonesConteo::AgregarRenglones(clsDB& db, Clase clase, qint32 idDocumento, const QDateTime& fecha,
                                       const ContextoAjusteSistema& contexto, QString& motivo) const {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool ajuste = clase == Clase::Ajuste;
  if (ajuste && reemplazadas_.size() != renglones_.size()) {
    motivo = QStringLiteral("La existencia del ajuste no fue establecida");
    return false;
  }
  const QString p = QStringLiteral("?");
  const QString sql = s.SentenciaInsertar(QStringLiteral("MovimientoInventario_A"),
                                          {{QStringLiteral("idCompania"), p},
                                           {QStringLiteral("idSedeCompania"), p},
                                           {QStringLiteral("Inv"), p},
                                           {QStringLiteral("Tipo"), p},
                                           {ajuste ? QStringLiteral("idAjuste") : QStringLiteral("idChequeo"), p},
                                           {QStringLiteral("Fecha"), p},
                                           {QStringLiteral("idItem"), p},
                                           {QStringLiteral("idDeposito"), p},
                                           {QStringLiteral("idUnidad"), p},
                                           {QStringLiteral("ItemCapaCodigo"), p},
                                           {QStringLiteral("Cant"), p},
                                           {QStringLiteral("CantAnterior"), p},
                                           {QStringLiteral("DiferenciaAjuste"), p},
                                           {QStringLiteral("CostoUnitario"), p},
                                           {QStringLiteral("CostoTotalNeto"), p},
                                           {QStringLiteral("TieneSaldoExistencia"), s.Logico(ajuste)},
                                           {QStringLiteral("SaldoExistencia"), p},
                                           {QStringLiteral("Valido"), s.sTrue()}});
  auto sentencia = db.Preparar(sql, false);
  for (size_t n = 0; n < renglones_.size(); ++n) {
    const RenglonConteo& r = renglones_[n];
    const Monto anterior = ajuste ? reemplazadas_[n] : r.CantidadInventario;
    const auto diferencia = r.CantidadFisica.restar(anterior);
    // An adjustment's cost is that of what it changed; a check's, that of
    // what was found.
    const auto total = ajuste ? (diferencia ? r.CostoUnitario.multiplicar(*diferencia) : std::nullopt)
                              : r.CostoUnitario.multiplicar(r.CantidadFisica);
    if (!diferencia || !total) {
      motivo = QStringLiteral("La cantidad del renglón de ") + r.idItem + QStringLiteral(" está fuera de rango");
      return false;
    }
    qint32 filas = 0;
    if (!sentencia ||
        !sentencia->Ejecutar({s.ValorStrg(contexto.Compania), s.ValorStrg(contexto.Sede),
                              s.ValorStrg(contexto.Inventario, false), ajuste ? kTipoAjuste : kTipoChequeo,
                              idDocumento, fecha, s.ValorStrg(r.idItem, false), s.ValorStrg(r.idDeposito),
                              s.ValorStrg(r.idUnidad, false), s.ValorStrg(capa(r), false), monto(r.CantidadFisica),
                              monto(anterior), monto(*diferencia), monto(r.CostoUnitario), monto(*total),
                              ajuste ? monto(r.CantidadFisica) : QVariant(QMetaType::fromType<qint32>())},
                             &filas) ||
        filas != 1) {
      motivo = error(db, QStringLiteral("No se pudo guardar el movimiento de ") + r.idItem);
      return false;
    }
  }
  return true;
}
