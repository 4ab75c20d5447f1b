/*
 * Changes discounts or prices across a whole sale and answers whether its lines agree on currency,
 * factor and tax. DescuentoGlobal and RefrescarPrecioExt build a new vector with every line in its
 * old order and hand it to SustituirLineas at the end, so an earlier return leaves the lines as
 * they were. UnicaMonedaExtranjera also uses the currency remembered by the line collection, which
 * a successful RefrescarPrecioExt makes it forget. The unit abbreviations are written straight
 * into the stored lines.
 */
#include "precios/PreciosVenta.h"

#include <stdexcept>
#include <vector>

#include "IImpuesto.h"
#include "RegistroServicios.h"
#include "ServiciosDinero.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/TextosFichas.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/UbicadorPrecioCatalogo.h"
#include "preguntas/IDialogosVenta.h"

namespace {

// Falls back on the given wording when the numbered text is empty; it is read as UTF-8 because the
// literals carry accents.
QString texto(qint32 numero, const char* respaldo) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

}  // namespace

PreciosVenta::PreciosVenta(clsRenglonFactura& lineas, clsDB& db, std::shared_ptr<IUbicadorPrecio> precios)
    : lineas_(lineas), db_(db), precios_(precios ? std::move(precios) : std::make_shared<UbicadorPrecioCatalogo>()) {}

bool PreciosVenta::DescuentoGlobal(Monto& valor, bool pedir, bool ignorarSoloLectura) {
  if (lineas_.Renglones() == 0) {
    RegistroServicios::obtener<IDialogosVenta>()->AvisoSonoro();
    return true;
  }
  // The prompt works on a copy, so a cancelled question or a negative percentage leaves valor as
  // the caller gave it.
  Monto porcentaje = valor;
  if (pedir && !RegistroServicios::obtener<IDialogosVenta>()->PedirDescuentoGlobal(porcentaje)) return false;
  if (porcentaje.esNegativo()) return false;
  valor = porcentaje;

  // A percentage of two decimals is an exact fraction of four, so each
  // line's discount is rounded once, as a whole percentage was.
  const Monto fraccion = porcentaje / 100;
  std::vector<LineaVenta> nuevas;
  nuevas.reserve(static_cast<size_t>(lineas_.Renglones()));
  try {
    for (qint32 i = 1; i <= lineas_.Renglones(); ++i) {
      LineaVenta l = lineas_.Linea(i);
      // The service of an account is a share of the lines before their
      // discount and takes none itself.
      if (!l.Quitado && !l.EsTip && (ignorarSoloLectura || !l.SoloLectura)) {
        // The rate comes from the line's tax class, not from the rate stored in the line. An
        // exempt line takes 0, which makes uno 1 and the discount a plain share of the price.
        const Monto r = l.Exento ? Monto() : lineas_.IVARenglon().AlicuotaClase(l.ClaseI);
        const Monto uno = Monto(1) + r;
        const Monto conImpuesto = l.PrecioUnitario * uno;
        // The discount is taken on the price the customer sees, tax
        // included, and brought back to a net unit discount.
        const Monto d = conImpuesto * fraccion;
        // Price 100 at rate 0.16 with 10 %: 116 less 11.6 is 104.4, and 104.4 / 1.16 = 90, so the
        // unit discount is 10.
        const Monto neto = (conImpuesto - d) / uno;
        Monto descuento = l.PrecioUnitario - neto;
        // Above 100 % neto turns negative: 150 % on a price of 100 gives -50 and a discount of
        // 150, cut here to 100.
        if (descuento > l.PrecioUnitario) descuento = l.PrecioUnitario;
        l.DescuentoUnitario = descuento;
        l.DescuentoTotalNeto = l.DescuentoUnitario * l.Cant;
      }
      // Skipped lines are added too, unchanged, because the vector replaces the whole set of
      // lines.
      nuevas.push_back(std::move(l));
    }
  } catch (const std::exception&) {
    // An amount out of range: no line is discounted.
    return false;
  }
  lineas_.SustituirLineas(std::move(nuevas));
  ServicioMensajes::MsgBox(texto(kDescuentoAplicado, "Descuento aplicado con éxito"), vb::Information,
                           TextosFichas::producto());
  return true;
}

bool PreciosVenta::RefrescarPrecioExt(QString& moneda, qint32 modo, Monto& factor, QString* error) {
  if (error) error->clear();
  const QString mensajeError = texto(kErrorRecalcularPrecios, "Error al intentar recalcular precios");
  // Fills error when the caller gave one and returns false, so each failure can be a single return
  // statement.
  auto fallar = [&](const QString& detalle) {
    if (error) *error = detalle.isEmpty() ? mensajeError : mensajeError + QStringLiteral(": ") + detalle;
    return false;
  };

  // The look-up works on copies, so a currency that is not found leaves moneda and factor as they
  // came in, and the message can name the code that was asked for.
  QString codigo = moneda;
  Monto f = factor;
  if (modo == kMonedaExtranjeraMarcada || modo == kPedirFactor) {
    QString simbolo;
    bool esLocal = false;
    bool esExtranjera = false;
    if (!Servicio<ServiciosDinero>()->ObtenerFactorCambio(codigo, f, false, simbolo, esLocal,
                                                          modo == kMonedaExtranjeraMarcada, esExtranjera))
      return fallar(modo == kPedirFactor ? QStringLiteral("la moneda %1 no existe").arg(moneda)
                                         : QStringLiteral("no hay moneda extranjera"));
    moneda = codigo;
    factor = f;
    if (modo == kPedirFactor) {
      Monto tecleado = f;
      // A cancelled question returns without fallar: the empty error is how a caller tells it from
      // a failure.
      if (!RegistroServicios::obtener<IDialogosVenta>()->PedirMontoVenta(
              texto(kPedirFactorCambio, "Introduzca el factor de cambio para la conversión:"), tecleado))
        return false;
      f = tecleado;
      factor = f;
    }
  }
  if (lineas_.Renglones() == 0) {
    lineas_.OlvidarMonedaExtranjera();
    return true;
  }
  // Keeps the division by f below possible: a factor of 0 or -3 prices the sale at 1.
  if (f <= Monto()) f = Monto(1);

  std::vector<LineaVenta> nuevas;
  nuevas.reserve(static_cast<size_t>(lineas_.Renglones()));
  try {
    for (qint32 i = 1; i <= lineas_.Renglones(); ++i) {
      LineaVenta l = lineas_.Linea(i);
      if (l.Quitado) {
        // A removed line is billed at the price it had; it is not sold again.
        nuevas.push_back(std::move(l));
        continue;
      }
      PriceQuery q;
      q.idItem = l.idItem;
      q.idLista = l.idLista;
      q.ForzarLista = true;
      q.Unidad = l.idUnidad;
      q.Capa = l.ItemCapaCodigo;
      q.CalcularExtranjero = true;
      q.ForzarDivisaExtranjera = codigo;
      q.ForzarFactorCambio = true;
      q.PrecioManual = l.PrecioModificadoManual;
      q.Exento = l.Exento;
      q.Importado = l.EsImportado;
      // A missing price is reported through error with the line's number, so the engine is not
      // asked to warn as well.
      q.AvisarErrorNoPrecio = false;
      q.Desatendido = true;
      // Leaving here drops the lines priced so far, which exist only in nuevas.
      if (!precios_->UbicarPrecio(q, db_))
        return fallar(
            QStringLiteral("el renglón %1 (%2) no tiene precio en la lista %3").arg(i).arg(l.idItem, l.idLista));
      l.PrecioUnitario = q.Precio;
      l.Exento = q.Exento;
      l.EsImportado = q.Importado;
      l.PrecioModificadoManual = q.PrecioManual;
      // The engine gives the local price; the foreign one is that price at
      // the factor imposed on the whole sale.
      l.Ext_PrecioUnitario = q.Precio / f;
      l.Ext_Moneda = codigo;
      l.Ext_FactorCambio = f;
      l.DescuentoUnitario = Monto();
      // Comes after the new price and the cleared discount, so that the totals are not worked out
      // from the old figures.
      l.CalcularTotales();
      nuevas.push_back(std::move(l));
    }
    lineas_.SustituirLineas(std::move(nuevas));
  } catch (const std::exception& e) {
    return fallar(QString::fromUtf8(e.what()));
  }
  // Done only after the lines were replaced: the remembered currency may no longer be theirs,
  // while a failed run must keep it.
  lineas_.OlvidarMonedaExtranjera();
  return true;
}

qint32 PreciosVenta::PrimeraLineaViva() const {
  for (qint32 i = 1; i <= lineas_.Renglones(); ++i)
    if (!lineas_.Linea(i).Quitado) return i;
  return 1;
}

bool PreciosVenta::UnicaMonedaExtranjera(QString& moneda, QString& simbolo, bool& exitoEnMoneda) {
  moneda.clear();
  simbolo.clear();
  if (lineas_.Renglones() == 0) {
    exitoEnMoneda = false;
    return true;
  }
  // A remembered currency is the answer without a scan; the lines are compared only when none is
  // remembered.
  QString respuesta = lineas_.MonedaExtranjera();
  if (respuesta.isEmpty()) {
    // A removed line is not billed: its currency does not count.
    respuesta = lineas_.Linea(PrimeraLineaViva()).Ext_Moneda;
    for (qint32 i = 1; i <= lineas_.Renglones(); ++i) {
      const LineaVenta& l = lineas_.Linea(i);
      if (!l.Quitado && l.Ext_Moneda != respuesta) return false;
    }
  }
  moneda = respuesta;
  // True only when the scan has just found a currency. exitoEnMoneda is not written on this path,
  // so the caller's initial value stands.
  if (respuesta != lineas_.MonedaExtranjera()) {
    QString codigo = respuesta;
    Monto f;
    QString simboloLeido = lineas_.SimboloMonedaExtranjera();
    bool esLocal = false;
    bool esExtranjera = false;
    // The failed look-up was given simboloLeido to write to, so the remembered symbol is read
    // again.
    if (!Servicio<ServiciosDinero>()->ObtenerFactorCambio(codigo, f, false, simboloLeido, esLocal, false, esExtranjera))
      simboloLeido = lineas_.SimboloMonedaExtranjera();
    lineas_.RecordarMonedaExtranjera(respuesta, simboloLeido);
  } else {
    exitoEnMoneda = true;
  }
  simbolo = lineas_.SimboloMonedaExtranjera();
  return true;
}

bool PreciosVenta::UnicoFactorDeCambio(Monto& factor) const {
  // Set before the scan, so that lines with different factors leave 1 behind.
  factor = Monto(1);
  if (lineas_.Renglones() == 0) return true;
  const Monto candidato = lineas_.Linea(PrimeraLineaViva()).Ext_FactorCambio;
  for (qint32 i = 1; i <= lineas_.Renglones(); ++i) {
    const LineaVenta& l = lineas_.Linea(i);
    if (!l.Quitado && l.Ext_FactorCambio != candidato) return false;
  }
  factor = candidato;
  return true;
}

bool PreciosVenta::UnicoImpuesto(QString& descriptor, bool& exitoEnImpuesto, IImpuesto* impuestos) const {
  exitoEnImpuesto = false;
  if (lineas_.Renglones() == 0) return false;
  // Points into the stored lines, which holds as long as nothing in this method adds or removes
  // one.
  const LineaVenta* primera = nullptr;
  for (qint32 i = 1; i <= lineas_.Renglones(); ++i) {
    const LineaVenta& l = lineas_.Linea(i);
    if (l.Quitado || l.Exento) continue;
    if (!primera) {
      primera = &l;
    } else if (l.ClaseI != primera->ClaseI || l.AlicuotaImpuesto != primera->AlicuotaImpuesto) {
      return false;
    }
  }
  // With every line removed or exempt there is no tax to name, and descriptor keeps its old
  // content.
  if (!primera) return false;
  descriptor.clear();
  if (impuestos) {
    QString id;
    QString siglas;
    TasaImpuesto alicuota;
    bool predeterminado = false;
    qint32 clase = primera->ClaseI;
    TasaImpuesto desglose;
    QString denominacion;
    if (impuestos->ValoresImpuesto(id, siglas, alicuota, predeterminado, false, clase, desglose, denominacion)) {
      exitoEnImpuesto = true;
      // Printed as the rate is written: "16", "12,5".
      const QString tasa = (primera->AlicuotaImpuesto * 100).toString().replace(QLatin1Char('.'), QLatin1Char(','));
      // The short name comes from the tax engine but the rate from the line, so the text shows the
      // rate the lines carry.
      descriptor = siglas + QStringLiteral(" (") + tasa + QStringLiteral("%)");
    } else {
      descriptor = id;
    }
  }
  return true;
}

void PreciosVenta::CompletarInfoTodosLosRenglones() {
  for (qint32 i = 1; i <= lineas_.Renglones(); ++i) CompletarInfoRenglon(i);
}

void PreciosVenta::CompletarInfoRenglon(qint32 id) {
  LineaVenta& l = lineas_.LineaEditable(id);
  // Cleared first, so a failed query or a unit that is not found leaves a blank instead of an
  // earlier abbreviation.
  l.AbreviaturaUnidad.clear();
  QString sql = QStringLiteral("SELECT Abreviatura FROM Unidades WHERE idUnidad = ?");
  // The true literal comes from the database's own syntax and goes into the text; the unit is
  // passed as a parameter.
  if (!l.CantidadAutomatica) sql += QStringLiteral(" AND Mostrar = ") + db_.Sintaxis().sTrue();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {l.idUnidad})) return;
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("Abreviatura")))
    l.AbreviaturaUnidad = rs.Texto(QStringLiteral("Abreviatura"));
}
