/*
 * Turns a sale handed over in the steps of a fiscal printer into a CFDI file made by a generator.
 * AbrirPuerto creates the generator, AbrirCF loads and checks the issuer's data, DatosEncabezado
 * sets the receiver, PasarLinea gathers the lines, and Totalizar sends it all and obtains the
 * file. Until then the document lives only in this object's members. Cancelar stands apart and
 * works by sale number through entorno_. A failure while totalling leaves its reason in
 * ultimoError_ and a line in the trace.
 */
#include "cfdi/clsPrinterFiscalInterfaz_MX_CFDI.h"

#include <algorithm>

#include "cfdi/IEntornoCFDI.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "identity/clsInfoFiscalClienteMX.h"

namespace {

const QString kFormaDePago = QStringLiteral("PAGO EN UNA SOLA EXHIBICION");
const QString kLugarPredeterminado = QStringLiteral("DF");
const QString kUnidadPredeterminada = QStringLiteral("PZA");

QString booleano(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Rounds before cutting, so the characters dropped hold no part of the rounded cents: where the
// fixed text has four decimals, 12.3456 becomes 12.3500 and then 12.35. It serves messages only;
// the generator gets the amounts themselves.
QString textoMonto(const Monto& m) { return m.redondear(2).toStringFijo().chopped(2); }

}  // namespace

// Taxes one unit first and multiplies afterwards: 10.00 at 16% gives 1.60, and three units give
// 4.80. A rate that yields no result counts as no tax.
Monto clsPrinterFiscalInterfaz_MX_CFDI::Linea::Impuesto() const {
  if (Exento) return {};
  const Monto unitario = Tasa.aplicar(ValorUnitario).value_or(Monto());
  return unitario * Cantidad;
}

clsPrinterFiscalInterfaz_MX_CFDI::clsPrinterFiscalInterfaz_MX_CFDI(std::shared_ptr<IEntornoCFDI> entorno,
                                                                   CreadorGenerador crearGenerador,
                                                                   const QString& rutaTraza)
    : entorno_(std::move(entorno)),
      crearGenerador_(std::move(crearGenerador)),
      identidad_(std::make_unique<clsInfoFiscalClienteMX>()),
      traza_(std::make_unique<TrazaImpresoraFiscal>(rutaTraza)) {}

clsPrinterFiscalInterfaz_MX_CFDI::~clsPrinterFiscalInterfaz_MX_CFDI() {
  CerrarPuerto();
  // The key's bytes and password go with the driver; nothing was written.
  llave_.fill('\0');
  clave_.fill(u'\0');
  Trazar(QStringLiteral("FIN DE COMUNICACION CON IMPRESORA FISCAL"));
}

QString clsPrinterFiscalInterfaz_MX_CFDI::RutaTraza() {
  return TrazaImpresoraFiscal::RutaEnDocumentos(QStringLiteral("_CFDITRACE.txt"));
}

// Splits accented letters into letter and mark and drops the marks, so "México", "MEXICO" and "
// mexico " compare alike. kPais is compared as it stands, so it has to be written without accents.
bool clsPrinterFiscalInterfaz_MX_CFDI::EsMexico(const QString& pais) {
  QString sinAcentos;
  for (const QChar c : pais.trimmed().normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) sinAcentos += c;
  return sinAcentos.compare(kPais, Qt::CaseInsensitive) == 0;
}

void clsPrinterFiscalInterfaz_MX_CFDI::Trazar(const QString& texto) { traza_->Agregar(texto); }

// Traces a step and, when it failed, makes the message from the same text without its first part
// and closing colon: "Totalización: Crear nuevo comprobante: " becomes "Crear nuevo comprobante".
// A text lacking that first part would leave the step's name empty.
bool clsPrinterFiscalInterfaz_MX_CFDI::Paso(const QString& texto, bool ok) {
  Trazar(texto + booleano(ok));
  if (!ok) {
    QString paso = texto.section(QStringLiteral(": "), 1).trimmed();
    if (paso.endsWith(u':')) paso.chop(1);
    ultimoError_ = QStringLiteral("El generador rechazó el paso \"%1\" del CFDI.").arg(paso.trimmed());
  }
  return ok;
}

void clsPrinterFiscalInterfaz_MX_CFDI::Fallo(const QString& texto) {
  ultimoError_ = texto;
  Trazar(texto);
}

bool clsPrinterFiscalInterfaz_MX_CFDI::FalloTotalizar(const QString& motivo) {
  ultimoError_ = motivo;
  Trazar(QStringLiteral("Totalización: ERROR - ") + motivo);
  return false;
}

void clsPrinterFiscalInterfaz_MX_CFDI::AgregarUC(const QString& NuevoTexto) { Trazar(NuevoTexto); }

bool clsPrinterFiscalInterfaz_MX_CFDI::RegistrarRetencionISLR(bool, const Monto& MontoRetenido) {
  islrRetenido_ = MontoRetenido;
  return true;
}

// Keeps one amount for each rate from 1 to 3. A second call for the same rate replaces the first,
// and any other rate is ignored while the answer is still true.
bool clsPrinterFiscalInterfaz_MX_CFDI::RegistrarRetencionIVA(qint32 Tasa, bool, const Monto& MontoRetenido) {
  if (Tasa >= 1 && Tasa <= 3) ivaRetenido_[static_cast<size_t>(Tasa - 1)] = MontoRetenido;
  return true;
}

Monto clsPrinterFiscalInterfaz_MX_CFDI::TotalSubTotal() {
  Monto s;
  for (const Linea& l : lineas_) s += l.Importe();
  return s;
}

Monto clsPrinterFiscalInterfaz_MX_CFDI::TotalImpuesto() {
  Monto s;
  for (const ResumenTasa& r : ResumenImpuestos()) s += r.Impuesto;
  return s;
}

Monto clsPrinterFiscalInterfaz_MX_CFDI::TotalTotalGeneral() { return TotalSubTotal() + TotalImpuesto(); }

// Groups the taxed lines by rate, then orders the groups by class 1, 2, 3, with rates of no class
// last as 4. orden runs parallel to r, so positions are sorted instead of entries, and the stable
// sort keeps equal classes in order of appearance. Lines of 100 and 50 at 16% give one entry with
// base 150 and tax 24.
std::vector<clsPrinterFiscalInterfaz_MX_CFDI::ResumenTasa> clsPrinterFiscalInterfaz_MX_CFDI::ResumenImpuestos()
    const {
  std::vector<ResumenTasa> r;
  std::vector<int> orden;  // the class of each entry, 4 for a rate of none
  for (const Linea& l : lineas_) {
    if (l.Exento) continue;
    auto it = std::find_if(r.begin(), r.end(), [&](const ResumenTasa& e) { return e.Tasa == l.Tasa; });
    if (it == r.end()) {
      r.push_back({l.Tasa, {}, {}});
      orden.push_back(l.Clase == 0 ? 4 : l.Clase);
      it = r.end() - 1;
    }
    it->Base += l.Importe();
    it->Impuesto += l.Impuesto();
  }
  std::vector<size_t> idx(r.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return orden[a] < orden[b]; });
  std::vector<ResumenTasa> ordenado;
  // A rate whose bases add up to zero is left out, and its tax with it. A 0% rate with a base
  // stays, unlike exempt lines, which never enter the summary.
  for (size_t i : idx)
    if (!r[i].Base.esCero()) ordenado.push_back(r[i]);
  return ordenado;
}

bool clsPrinterFiscalInterfaz_MX_CFDI::FechaObtenida(QDateTime& Fecha) {
  const QDateTime f = entorno_->FechaHoraServidor();
  if (!f.isValid()) return false;
  Fecha = f;
  return true;
}

// Replaces any earlier generator, and treats an empty creator function like one that returns
// nothing. Totalizar is the step that needs the generator, and it refuses to go on without one.
bool clsPrinterFiscalInterfaz_MX_CFDI::AbrirPuerto() {
  Trazar(QStringLiteral("INICIO COMUNICACION IMPRESORA FISCAL CFDI"));
  generador_ = crearGenerador_ ? crearGenerador_() : nullptr;
  if (!generador_) {
    Trazar(QStringLiteral("Error al instanciar objeto CFDI: ") +
           QStringLiteral("el generador de CFDI no está disponible en esta instalación."));
    return false;
  }
  Trazar(QStringLiteral("Objeto CFDI instanciado correctamente"));
  return true;
}

bool clsPrinterFiscalInterfaz_MX_CFDI::LoopAbrirPuerto(bool SilenciarError) {
  const bool ok = AbrirPuerto();
  if (!ok && !SilenciarError)
    entorno_->Avisar(QStringLiteral("No se pudo instanciar el componente de generación CFDI\nFavor verifique que el "
                                    "componente esté debidamente instalado"),
                     kProtocolo);
  return ok;
}

bool clsPrinterFiscalInterfaz_MX_CFDI::CerrarPuerto() {
  generador_.reset();
  return false;
}

// Goes through all the checks instead of stopping at the first failure, so the trace lists
// everything missing while ultimoError_ keeps the last one: with neither street nor password, it
// ends up naming the password.
bool clsPrinterFiscalInterfaz_MX_CFDI::AbrirCF() {
  ultimoError_.clear();
  nombreEmisor_ = entorno_->NombreFiscalEmisor();
  rfcEmisor_ = entorno_->RFCEmisor();
  regimen_ = entorno_->ValorSede(QStringLiteral("CFDI_REG"));
  estado_ = entorno_->ValorSede(QStringLiteral("CFDI_EST"));
  calle_ = entorno_->ValorSede(QStringLiteral("CFDI_CALL"));
  codigoPostal_ = entorno_->ValorSede(QStringLiteral("CFDI_ZP"));
  colonia_ = entorno_->ValorSede(QStringLiteral("CFDI_COLON"));
  localidad_ = entorno_->ValorSede(QStringLiteral("CFDI_LOC"));
  municipio_ = entorno_->ValorSede(QStringLiteral("CFDI_MUN"));
  numeroExterior_ = entorno_->ValorSede(QStringLiteral("CFDI_NE"));
  numeroInterior_ = entorno_->ValorSede(QStringLiteral("CFDI_NI"));
  const std::optional<QString> clave = entorno_->ClaveLlave();
  clave_ = clave.value_or(QString());
  if (!clave_.isEmpty()) traza_->Ocultar(clave_);
  // The files come as bytes; one that could not be read is as missing as
  // one never stored, and says so.
  const std::optional<QByteArray> cer = entorno_->ArchivoSede(QStringLiteral("CFDI_CER"));
  const std::optional<QByteArray> key = entorno_->ArchivoSede(QStringLiteral("CFDI_KEY"));
  certificado_ = cer.value_or(QByteArray());
  llave_ = key.value_or(QByteArray());

  // identidad_ also serves the receiver in DatosEncabezado, so the issuer's result has to be read
  // before another RFC is recognised. rfcEmisor_ takes the report form only when every check has
  // passed.
  identidad_->ReconocerRif(rfcEmisor_);
  const bool rfcValido = identidad_->EsRIF();
  bool ok = true;
  if (!rfcValido) {
    Fallo(QStringLiteral("ERROR: No se puede iniciar documento, El RFC del emisor no es válido."));
    ok = false;
  }
  if (calle_.trimmed().isEmpty()) {
    Fallo(QStringLiteral("ERROR: Falta el parámetro Calle de la dirección del emisor."));
    ok = false;
  }
  if (!cer) {
    Fallo(QStringLiteral("ERROR: No se pudo leer el archivo de certificado CER configurado."));
    ok = false;
  } else if (certificado_.isEmpty()) {
    Fallo(QStringLiteral("ERROR: El archivo de certificado CER no está configurado."));
    ok = false;
  }
  if (!key) {
    Fallo(QStringLiteral("ERROR: No se pudo leer el archivo de clave privada KEY configurado."));
    ok = false;
  } else if (llave_.isEmpty()) {
    Fallo(QStringLiteral("ERROR: El archivo de clave privada KEY no está configurado."));
    ok = false;
  }
  if (clave_.isEmpty()) {
    Fallo(QStringLiteral("ERROR: La contraseña del archivo de clave privada KEY no está configurada."));
    ok = false;
  }
  if (ok) rfcEmisor_ = identidad_->ValorParaReportes();
  return ok;
}

// Starts from an empty receiver, so nothing of the previous customer remains. Without a name the
// RFC and address are dropped but the country is kept, since it chooses the generic RFC: a
// nameless customer from France gets the foreign one. The document is not refused for any of this.
bool clsPrinterFiscalInterfaz_MX_CFDI::DatosEncabezado(const EncabezadoDocumentoFiscal& d) {
  receptor_ = {};
  receptor_.Nombre = d.Nombre.trimmed();
  receptor_.RFC = d.RIF.trimmed();
  receptor_.Calle = d.DireccionClienteCalle;
  receptor_.Colonia = d.DireccionClienteComunidad;
  receptor_.Localidad = d.DireccionClienteParroquia;
  receptor_.Municipio = d.DireccionClienteMunicipio;
  receptor_.Estado = d.DireccionClienteEstado;
  receptor_.Pais = d.DireccionClientePais.trimmed();
  if (receptor_.Nombre.isEmpty()) {
    Trazar(QStringLiteral("No se especifica los datos del cliente. Se estableceran valores predeterminados."));
    receptor_.RFC.clear();
    receptor_.Calle.clear();
    receptor_.Colonia.clear();
    receptor_.Localidad.clear();
    receptor_.Municipio.clear();
    receptor_.Estado.clear();
  }
  if (receptor_.Pais.isEmpty()) {
    Trazar(QStringLiteral("Pais no especificado. Se establece ") + kPais +
           QStringLiteral(" como pais domicilio del cliente"));
    receptor_.Pais = kPais;
  }
  if (!receptor_.RFC.isEmpty()) {
    // Only a complete RFC names the receiver; anything else (a CURP, a
    // fragment) would put a wrong taxpayer on the invoice.
    identidad_->ReconocerRif(receptor_.RFC);
    if (identidad_->EsRIF()) {
      receptor_.RFC = identidad_->ValorParaReportes();
    } else {
      Trazar(QStringLiteral("RFC del cliente no reconocido: ") + receptor_.RFC);
      receptor_.RFC.clear();
    }
  }
  if (receptor_.RFC.isEmpty()) {
    receptor_.RFC = EsMexico(receptor_.Pais) ? kRFCGenericoNacional : kRFCGenericoExtranjero;
    Trazar(QStringLiteral("Se establece el siguiente RFC genérico para el cliente: ") + receptor_.RFC);
  }
  Trazar(QStringLiteral("Establecer datos receptor: OK"));
  return true;
}

bool clsPrinterFiscalInterfaz_MX_CFDI::PasarLinea(const LineaDocumentoFiscal& l) {
  Linea n;
  // There is no early exit, so between equal configured rates the later class wins: with rates 16,
  // 0 and 0, a line at 0% gets class 3. ResumenImpuestos later uses the class only for ordering.
  for (int i = 0; i < 3; ++i)
    if (l.Alicuota == tasas_[static_cast<size_t>(i)]) n.Clase = i + 1;
  n.CodigoItem = l.CodigoItem;
  n.Descripcion = (l.Descripcion + u' ' + l.TextoExtra).trimmed();
  // The unit discount is taken out of the price, so 100 less 10 goes to the generator as 90. The
  // quantity below is made positive, since Totalizar tells a return by the voucher type and not by
  // the sign.
  n.ValorUnitario = l.PrecioUnit - l.DescuentoUnitario;
  n.Cantidad = l.Cantidad.esNegativo() ? -l.Cantidad : l.Cantidad;
  n.Unidad = l.AbreviaturaUnidad.trimmed().isEmpty() ? kUnidadPredeterminada : l.AbreviaturaUnidad.trimmed();
  n.Tasa = l.Alicuota;
  n.Exento = l.Exento;
  lineas_.push_back(std::move(n));
  return true;
}

// What can refuse the document without a number goes first, then the folio, then the generator's
// steps. A failure after the folio is obtained returns false with that number already held in
// folioFactura_ or folioNC_.
bool clsPrinterFiscalInterfaz_MX_CFDI::Totalizar(bool EsDevolucion, qint32, const PagosFiscales& Pagos,
                                                 const Monto& PorcentajeDescuentoGlobal) {
  ultimoError_.clear();
  if (!PorcentajeDescuentoGlobal.esCero())
    return FalloTotalizar(QStringLiteral("El descuento global aún no está soportado en esta versión."));
  // The issuer's state doubles as the place of issue. Only this copy takes the default;
  // emisor.Estado below still gets the stored value.
  const QString lugar = estado_.trimmed().isEmpty() ? kLugarPredeterminado : estado_.trimmed();
  Trazar(QStringLiteral("Totalización: Lugar de Expedición establecido a: ") + lugar);
  QStringList medios;
  const std::pair<int, const char*> nombres[] = {
      {0, "EFECTIVO"}, {4, "CHEQUE"}, {8, "TARJETA DE DEBITO"}, {12, "TARJETA DE CREDITO"}};
  // The text follows the order of the table, not the amounts: positions 0 and 12 in use give
  // "EFECTIVO, TARJETA DE CREDITO". A payment in a position outside the table adds no word, and
  // with none of the four the result is "EFECTIVO".
  for (const auto& [i, nombre] : nombres)
    if (!Pagos[static_cast<size_t>(i)].esCero()) medios << QString::fromLatin1(nombre);
  const QString metodo = medios.isEmpty() ? QStringLiteral("EFECTIVO") : medios.join(QStringLiteral(", "));
  Trazar(QStringLiteral("Totalización: Método de pago establecido a: ") + metodo);
  const qint32 tipo = EsDevolucion ? ComprobanteCFDI::kEgreso : ComprobanteCFDI::kIngreso;
  Trazar(QStringLiteral("Totalización: Tipo comprobante establecido a: ") + QString::number(tipo));
  // Tells that totalling got this far, not that it succeeded: the steps below can still return
  // false.
  totalizado_ = true;

  if (!generador_) return FalloTotalizar(QStringLiteral("El generador de CFDI no está instanciado."));
  // The seal is checked before a folio is spent: a document that cannot be
  // sealed (wrong password, a key of another certificate, another
  // company's certificate) leaves no gap in the series.
  QString errorCSD;
  if (!generador_->VerificarCSD(llave_, clave_, certificado_, rfcEmisor_, errorCSD)) return FalloTotalizar(errorCSD);

  qint32 folio = 0;
  QString prefijo, motivo;
  if (!entorno_->ObtenerCorrelativo(EsDevolucion ? 6 : 0, folio, prefijo, motivo)) {
    Trazar(QStringLiteral("Totalizacion: No se pudo obtener el correlativo del documento") +
           (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo));
    ultimoError_ = motivo.isEmpty() ? QStringLiteral("Se canceló la numeración del documento.")
                                    : QStringLiteral("No se pudo obtener el folio del documento: ") + motivo;
    return false;
  }
  Trazar(QStringLiteral("Totalizacion: Correlativo Obtenido: ") + QString::number(folio) +
         QStringLiteral(", Serie: ") + prefijo);
  if (EsDevolucion)
    folioNC_ = folio;
  else
    folioFactura_ = folio;

  ComprobanteCFDI c;
  c.Folio = QString::number(folio);
  c.Fecha = entorno_->FechaHoraServidor();
  c.FormaDePago = kFormaDePago;
  c.TipoComprobante = tipo;
  c.MetodoPago = metodo;
  c.LugarExpedicion = lugar;
  c.FechaRegistro = entorno_->FechaHoraServidor();
  c.MotivoDescuento = QStringLiteral("DESCUENTO");
  c.Serie = prefijo;
  c.Moneda = QStringLiteral("M.N.");
  c.NumeroCuentaPago = QStringLiteral("NO APLICA");
  if (!Paso(QStringLiteral("Totalización: Crear nuevo comprobante: "), generador_->NuevoComprobante(c)))
    return false;

  ContribuyenteCFDI emisor;
  emisor.Nombre = nombreEmisor_;
  emisor.RFC = rfcEmisor_;
  emisor.Calle = calle_;
  emisor.CodigoPostal = codigoPostal_;
  emisor.Colonia = colonia_;
  emisor.Estado = estado_;
  emisor.Localidad = localidad_;
  emisor.Municipio = municipio_;
  emisor.NumeroExterior = numeroExterior_;
  emisor.NumeroInterior = numeroInterior_;
  emisor.Pais = kPais;
  if (!Paso(QStringLiteral("Totalización: Establecer emisor: "), generador_->EstablecerEmisor(emisor))) return false;
  if (!Paso(QStringLiteral("Totalización: Establecer regimen fiscal emisor: "),
            generador_->EstablecerRegimenFiscal(regimen_)))
    return false;
  if (!Paso(QStringLiteral("Totalización: Establecer datos cliente: "), generador_->EstablecerReceptor(receptor_)))
    return false;
  for (const Linea& l : lineas_) {
    const ConceptoCFDI concepto{l.Descripcion, l.ValorUnitario, l.Cantidad, l.Unidad, l.CodigoItem};
    if (!Paso(QStringLiteral("Totalización: Agregar concepto ") + l.CodigoItem + QStringLiteral(": "),
              generador_->AgregarConcepto(concepto)))
      return false;
  }
  const std::vector<ResumenTasa> resumen = ResumenImpuestos();
  for (const ResumenTasa& r : resumen) {
    ImpuestoCFDI i;
    i.Importe = r.Impuesto;
    // The rate is held as a fraction and handed over as a percentage: 0.16 becomes 16.
    i.TasaPorcentaje = r.Tasa.aMonto() * 100;
    if (!Paso(QStringLiteral("Totalización: Registrar Impuesto Tasa: ") + i.TasaPorcentaje.toString() +
                  QStringLiteral("% Base Imponible: ") + textoMonto(r.Base) + QStringLiteral(" Impuesto: ") +
                  textoMonto(r.Impuesto) + QStringLiteral(" : "),
              generador_->AgregarImpuesto(i)))
      return false;
  }
  // The summary is empty when the lines are exempt or their bases cancel out; the generator is
  // then told so by an explicit entry without taxes.
  if (resumen.empty() && !Paso(QStringLiteral("Totalización: Registrar datos comprobante exento de impuesto: "),
                               generador_->AgregarImpuesto(ImpuestoCFDI{.SinImpuestos = true})))
    return false;
  // One entry covers the three rates. The sign is dropped after adding, so retentions of -10, -5
  // and 0 go out as 15, and a sum of zero sends no entry.
  Monto iva = ivaRetenido_[0] + ivaRetenido_[1] + ivaRetenido_[2];
  if (iva.esNegativo()) iva = -iva;
  if (!iva.esCero()) {
    ImpuestoCFDI i;
    i.TipoRetencion = ImpuestoCFDI::kRetencionIVA;
    i.Retenido = iva;
    if (!Paso(QStringLiteral("Totalización: Registrar IVA retenido: "), generador_->AgregarImpuesto(i)))
      return false;
  }
  const Monto islr = islrRetenido_.esNegativo() ? -islrRetenido_ : islrRetenido_;
  if (!islr.esCero()) {
    ImpuestoCFDI i;
    i.TipoRetencion = ImpuestoCFDI::kRetencionISR;
    i.Retenido = islr;
    if (!Paso(QStringLiteral("Totalización: Registrar ISLR retenido: "), generador_->AgregarImpuesto(i)))
      return false;
  }
  QString ruta;
  erroresGenerador_.clear();
  const bool ok = generador_->GenerarCFDI(llave_, clave_, certificado_, ruta, erroresGenerador_);
  // Paso leaves a general message in ultimoError_, so the generator's own errors have to be
  // assigned after it. rutaArchivo_ changes only on success and otherwise keeps its earlier value.
  Paso(QStringLiteral("Totalización: Generar CFDI: "), ok);
  if (!ok) {
    if (!erroresGenerador_.isEmpty())
      Trazar(QStringLiteral("Totalización: No se pudo generar el archivo debido a los siguientes errores: \n") +
             erroresGenerador_);
    ultimoError_ = erroresGenerador_.isEmpty() ? QStringLiteral("No se pudo generar el archivo del CFDI.")
                                               : erroresGenerador_;
    return false;
  }
  rutaArchivo_ = ruta;
  Trazar(QStringLiteral("Totalización: Nuevo archivo generado: ") + ruta);
  return true;
}

// The answer comes from the state read after the attempt, not from the attempt itself: a CFDI
// already cancelled gives true even if this request failed. The reason for that failure, when
// there is one, stays in ultimoError_ all the same.
bool clsPrinterFiscalInterfaz_MX_CFDI::Cancelar(const EncabezadoVentaFiscal& V) {
  const QString n = QString::number(V.idVenta);
  // The invoice is cancelled at the tax authority for good: only for an
  // annulment that can no longer roll back.
  if (!entorno_->AnulacionConfirmada(V.idVenta)) {
    Fallo(QStringLiteral("Cancelar CFDI emitido de la venta ") + n +
          QStringLiteral(": la anulación de la venta no está registrada; el CFDI no se cancela."));
    return false;
  }
  QString motivo;
  if (!entorno_->CancelarCFDIVenta(V.idVenta, motivo) && !motivo.isEmpty()) ultimoError_ = motivo;
  const bool cancelado = entorno_->CFDICanceladoVenta(V.idVenta);
  Trazar(QStringLiteral("Cancelar CFDI emitido de la venta ") + n + QStringLiteral(": ") + booleano(cancelado));
  return cancelado;
}
