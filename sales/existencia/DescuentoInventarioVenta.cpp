#include "existencia/DescuentoInventarioVenta.h"

#include <QSqlQuery>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "existencia/ExistenciaRenglones.h"
#include "lineas/clsRenglonFactura.h"
#include "patrones/Patrones.h"
#include "stock/AjusteSistema.h"
#include "stock/AjustesSistema.h"
#include "stock/CapasInventario.h"
#include "stock/DescomposicionUnidades.h"
#include "stock/ExistenciasInventario.h"
#include "texto/TablaCadenas.h"

namespace {

QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

QString capaDe(const QString& capa) { return capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa; }

}  // namespace

DescuentoInventarioVenta::DescuentoInventarioVenta(clsRenglonFactura& renglones, clsDB& db,
                                                   ContextoAjusteSistema contexto, Vecinos vecinos)
    : renglones_(renglones), db_(db), contexto_(std::move(contexto)), vecinos_(std::move(vecinos)) {
  inventario_ = contexto_.Inventario;
}

DescuentoInventarioVenta::~DescuentoInventarioVenta() = default;

QString DescuentoInventarioVenta::TextoArticuloNoVerificado(const LineaVenta& l) {
  return cadena(10032, "Error al intentar verificar cantidad del artículo:") + QStringLiteral("\r\r") +
         cadena(35116, "Artículo:") + QLatin1Char(' ') + l.idItem + QLatin1Char('\r') +
         cadena(35016, "Descripción:") + QLatin1Char(' ') + l.Descripcion + QLatin1Char('\r') +
         cadena(35058, "Depósito:") + QLatin1Char(' ') + l.idDeposito;
}

QString DescuentoInventarioVenta::TextoSinFila(const LineaVenta& l) {
  return QStringLiteral("El artículo no tiene existencia registrada en este inventario, depósito, unidad y capa:\r\r") +
         cadena(35116, "Artículo:") + QLatin1Char(' ') + l.idItem + QLatin1Char('\r') +
         cadena(35016, "Descripción:") + QLatin1Char(' ') + l.Descripcion + QLatin1Char('\r') +
         cadena(35058, "Depósito:") + QLatin1Char(' ') + l.idDeposito + QStringLiteral("\n\nCapa/Lote: ") +
         capaDe(l.ItemCapaCodigo);
}

bool DescuentoInventarioVenta::enTransaccion() {
  if (db_.NivelTransaccion() > 0) return true;
  motivo_ = QStringLiteral("El inventario de la venta solo se mueve dentro de la transacción que la guarda.");
  return false;
}

bool DescuentoInventarioVenta::fallar(qint32 n, const QString& motivo) {
  renglones_.ErrorRenglonCantidad = n;
  motivo_ = motivo;
  return false;
}

// Every line of every posting asks these: their statements are prepared
// once on the connection and kept.
DescuentoInventarioVenta::Clase DescuentoInventarioVenta::clasificar(const QString& idItem, qint32& tipo) {
  tipo = 0;
  bool hay = false, inventariar = false;
  if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT TipoItem, Inventariar FROM Items WHERE idItem = ?"))
           .Recorrer({db_.Sintaxis().ValorStrg(idItem, false)}, [&](const QSqlQuery& q) {
             hay = true;
             tipo = clsRecordset::EnteroDe(q.value(0));
             inventariar = clsRecordset::LogicoDe(q.value(1));
           }))
    return Clase::Error;
  if (!hay) return Clase::NoExiste;
  if (tipo == ExistenciasInventario::kCompuesto) return Clase::Mueve;
  // A service has no stock row, whatever its flag says.
  if (tipo == ExistenciasInventario::kServicio) return Clase::NoInventariado;
  return inventariar ? Clase::Mueve : Clase::NoInventariado;
}

DescuentoInventarioVenta::Clase DescuentoInventarioVenta::clasificarComponente(const QString& idItem) {
  bool hay = false, inventariar = false, seriales = false;
  qint32 tipo = 0;
  if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("SELECT TipoItem, Inventariar, RequiereSeriales FROM Items WHERE idItem = ?"))
           .Recorrer({db_.Sintaxis().ValorStrg(idItem, false)}, [&](const QSqlQuery& q) {
             hay = true;
             tipo = clsRecordset::EnteroDe(q.value(0));
             inventariar = clsRecordset::LogicoDe(q.value(1));
             seriales = clsRecordset::LogicoDe(q.value(2));
           }))
    return Clase::Error;
  if (!hay) return Clase::NoExiste;
  if (!inventariar) return Clase::NoInventariado;
  // A component of another kind, or one followed by serials, cannot be
  // taken from stock on its own.
  if (tipo != ExistenciasInventario::kArticulo || seriales) return Clase::NoExiste;
  return Clase::Mueve;
}

qint32 DescuentoInventarioVenta::mover(const QString& signo, const Monto& cantidad, const QString& celdas,
                                       const QString& item, const QString& deposito, const QString& unidad,
                                       const QString& capa, bool hasta) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QVariantList valores{QVariant::fromValue(cantidad), s.ValorStrg(inventario_, false), s.ValorStrg(item, false),
                       s.ValorStrg(deposito, false), s.ValorStrg(unidad, false), s.ValorStrg(capa, false)};
  QString sql = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad ") + signo +
                QStringLiteral(" (?)") + celdas +
                QStringLiteral(" WHERE Inv = ? AND idItem = ? AND idDeposito = ? AND idUnidad = ? AND "
                               "ItemCapaCodigo = ?");
  if (hasta) {
    sql += QStringLiteral(" AND Cantidad >= ?");
    valores << QVariant::fromValue(cantidad);
  }
  qint32 n = 0;
  // Without cells the text is one of four, kept; the cells' fragment
  // carries its figures, so it is run once.
  const bool ok = celdas.isEmpty() ? db_.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores, &n)
                                   : db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false});
  return ok ? n : -1;
}

QString DescuentoInventarioVenta::motivoSinFila(const LineaVenta& linea, const QString& item, const QString& unidad,
                                                const QString& capa) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (db_.AbrirRsParam(rs,
                       QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idItem = ? AND idDeposito = ? "
                                      "AND idUnidad = ? AND ItemCapaCodigo = ?"),
                       {s.ValorStrg(inventario_, false), s.ValorStrg(item, false),
                        s.ValorStrg(linea.idDeposito, false), s.ValorStrg(unidad, false), s.ValorStrg(capa, false)},
                       {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof())
    return ExistenciaRenglones::TextoRechazo(linea, QString(), true, rs.MontoCampo(QStringLiteral("Cantidad")));
  return TextoSinFila(linea);
}

bool DescuentoInventarioVenta::DescontarInventario(bool descontar, const QString& idCliente, bool esDevolucion,
                                                   bool devolucionEsAnulacion) {
  motivo_.clear();
  idAjuste_ = 0;
  if (!enTransaccion()) return false;
  ajustes_ = std::make_unique<AjustesSistema>(db_, contexto_);
  verificacion_ = std::make_unique<ExistenciaRenglones>(renglones_, db_, ExistenciaRenglones::Avisos::Silencioso,
                                                        contexto_);
  if (!descontar) {
    bool conSeriales = false;
    for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
      const LineaVenta& l = renglones_.Linea(n);
      if (!l.Quitado && (l.RequiereSeriales || l.RequiereSerialesCompuesto)) conSeriales = true;
    }
    if (conSeriales) {
      if (!vecinos_.DeshacerSeriales) {
        motivo_ = QStringLiteral("Los seriales de esta venta no se pueden devolver: el control de seriales no está "
                                 "disponible en esta instalación.");
        return false;
      }
      if (!vecinos_.DeshacerSeriales(db_, renglones_, motivo_)) return false;
    }
  }
  bool sinAvisos = false;
  const QString progreso = cadena(35692, "Actualizando Inventario");
  for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
    if (!lineaOK(n, descontar, esDevolucion, devolucionEsAnulacion, sinAvisos)) return false;
    if (vecinos_.Progreso) vecinos_.Progreso(progreso, n, renglones_.Renglones());
  }
  if (descontar && !idCliente.isEmpty() && vecinos_.ConsumirApartado &&
      !vecinos_.ConsumirApartado(db_, idCliente, motivo_))
    return false;
  return true;
}

bool DescuentoInventarioVenta::lineaOK(qint32 n, bool descontar, bool esDevolucion, bool devolucionEsAnulacion,
                                       bool& sinAvisos) {
  LineaVenta& l = renglones_.LineaEditable(n);
  if (l.Quitado) return true;
  qint32 tipo = 0;
  switch (clasificar(l.idItem, tipo)) {
    case Clase::Mueve:
      break;
    case Clase::NoInventariado:
      return true;
    case Clase::NoExiste:
      return fallar(n, TextoArticuloNoVerificado(l));
    case Clase::Error:
      return fallar(n, db_.UltimoError().text());
  }
  // An empty lot would match no stock row: the line is the default lot's.
  if (l.ItemCapaCodigo.isEmpty()) l.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
  const ExistenciaRenglones::Verificacion v =
      verificacion_->VerificarExistenciaRenglonOK(l, descontar, n, inventario_, false, sinAvisos);
  if (v.Detener) return fallar(n, verificacion_->Motivo());
  const bool compuesto = tipo == ExistenciasInventario::kCompuesto;
  if (v.Suficiente && !compuesto)
    DescomposicionUnidades(*ajustes_).Descomponer({l.idItem, l.Cant, l.idUnidad, l.idDeposito, l.ItemCapaCodigo},
                                                  DescomposicionUnidades::Operacion::Venta, idAjuste_);

  const QString signo = descontar ? QStringLiteral("-") : QStringLiteral("+");
  const QString celdas = l.Patron.idPatron.isEmpty() ? QString()
                                                     : Patrones::SQLActualizarCeldas(signo, l.Patron, false, false);
  // Only what leaves stock can run it short; a line that may go short is
  // taken whatever the row holds.
  const bool hasta = descontar && !compuesto && l.Cant > Monto() && !verificacion_->PuedeQuedarCorta(l);
  const qint32 filas = mover(signo, l.Cant, celdas, l.idItem, l.idDeposito, l.idUnidad, l.ItemCapaCodigo, hasta);
  if (filas < 0) return fallar(n, db_.UltimoError().text());
  if (filas != 1 && !compuesto) return fallar(n, motivoSinFila(l, l.idItem, l.idUnidad, l.ItemCapaCodigo));

  if (!compuesto) {
    // The row the check read is held by this transaction and only this
    // update moved it since: what it holds now is known without reading.
    Monto saldo;
    const std::optional<Monto> calculado = v.Leida && !v.Suficiente && descontar ? v.Existencia.restar(l.Cant)
                                                                                   : std::nullopt;
    if (calculado) {
      saldo = *calculado;
    } else {
      qint32 t = 0;
      QString unidad = l.idUnidad;
      if (!ExistenciasInventario(db_).RegistroExistenciaOK(l.idItem, l.idDeposito, t, unidad, inventario_,
                                                           l.ItemCapaCodigo, saldo))
        return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    }
    l.TieneSaldoExistencia = true;
    l.SaldoExistencia = saldo;
    if (devolucionEsAnulacion) {
      AjusteSistema a;
      a.idItem = l.idItem;
      a.Deposito = l.idDeposito;
      a.Cantidad = saldo;
      a.Presentacion = l.idUnidad;
      a.Inventario = inventario_;
      a.Capa = l.ItemCapaCodigo;
      a.Diferencia = l.Cant;
      a.Tipo = AjusteSistema::kAjuste;
      if (!ajustes_->InsertarAjusteSistema(a, idAjuste_)) return fallar(n, db_.UltimoError().text());
    }
  }
  if (!l.Patron.idPatron.isEmpty() &&
      !Patrones::DescripcionCeldasExistencia(inventario_, l.ItemCapaCodigo, l.idItem, l.idDeposito, db_))
    return fallar(n, db_.UltimoError().text());
  return DescontarInventarioCompuesto(n, descontar, esDevolucion, devolucionEsAnulacion, idAjuste_);
}

bool DescuentoInventarioVenta::DescontarInventarioCompuesto(qint32 n, bool descontar, bool esDevolucion,
                                                            bool esDevolucionAnulacion, qint32& idAjuste) {
  (void)esDevolucion;
  LineaVenta& l = renglones_.LineaEditable(n);
  if (l.Componentes.empty()) return true;
  if (!enTransaccion()) return fallar(n, motivo_);
  if (!ajustes_) ajustes_ = std::make_unique<AjustesSistema>(db_, contexto_);
  if (!verificacion_)
    verificacion_ = std::make_unique<ExistenciaRenglones>(renglones_, db_, ExistenciaRenglones::Avisos::Silencioso,
                                                          contexto_);
  const QString signo = descontar ? QStringLiteral("-") : QStringLiteral("+");
  const bool puedeQuedarCorta = verificacion_->PuedeQuedarCorta(l);
  bool sinAvisos = false;
  for (size_t i = 0; i < l.Componentes.size(); ++i) {
    ComponenteCompuesto& c = l.Componentes[i];
    const std::optional<Monto> total = c.Cant.multiplicar(l.Cant);
    if (!total) return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    switch (clasificarComponente(c.idItem)) {
      case Clase::Mueve:
        break;
      case Clase::NoInventariado:
        continue;
      case Clase::NoExiste:
        return fallar(n, TextoArticuloNoVerificado(l));
      case Clase::Error:
        return fallar(n, db_.UltimoError().text());
    }
    if (c.ItemCapaCodigo.isEmpty()) c.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
    QString unidad;
    const ExistenciaRenglones::Verificacion v = verificacion_->VerificarExistenciaComponenteOK(
        l, i, *total, descontar, n, inventario_, false, sinAvisos, unidad);
    if (v.Detener) return fallar(n, verificacion_->Motivo());
    if (v.Suficiente)
      DescomposicionUnidades(*ajustes_).Descomponer({c.idItem, *total, unidad, l.idDeposito, c.ItemCapaCodigo},
                                                    DescomposicionUnidades::Operacion::Venta, idAjuste);
    const bool hasta = descontar && *total > Monto() && !puedeQuedarCorta;
    const qint32 filas = mover(signo, *total, QString(), c.idItem, l.idDeposito, unidad, c.ItemCapaCodigo, hasta);
    if (filas < 0) return fallar(n, db_.UltimoError().text());
    if (filas != 1) return fallar(n, motivoSinFila(l, c.idItem, unidad, c.ItemCapaCodigo));
    qint32 t = 0;
    Monto saldo;
    if (!ExistenciasInventario(db_).RegistroExistenciaOK(c.idItem, l.idDeposito, t, unidad, inventario_,
                                                         c.ItemCapaCodigo, saldo))
      return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    c.TieneSaldoExistencia = true;
    c.SaldoExistencia = saldo;
    // The unit it was taken in goes with the stored component, so that an
    // annulment puts it back in the same one.
    if (c.idUnidad.isEmpty()) c.idUnidad = unidad;
    if (esDevolucionAnulacion) {
      AjusteSistema a;
      a.idItem = c.idItem;
      a.Deposito = l.idDeposito;
      a.Cantidad = saldo;
      a.Presentacion = unidad;
      a.Inventario = inventario_;
      a.Capa = c.ItemCapaCodigo;
      a.Diferencia = *total;
      a.Motivo = 0;
      a.Tipo = AjusteSistema::kAjuste;
      if (!ajustes_->InsertarAjusteSistema(a, idAjuste)) return fallar(n, db_.UltimoError().text());
    }
  }
  return true;
}
