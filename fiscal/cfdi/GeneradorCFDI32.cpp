/*
 * Gathers the parts of one CFDI 3.2 voucher and turns them into a sealed XML file.
 * NuevoComprobante clears what the previous voucher left and lets the other setters accept data;
 * GenerarCFDI then opens the CSD, has Construir build and seal the document in memory, and writes
 * the bytes under a new file name. The opened CSD is kept apart from the voucher's data, so it
 * outlives NuevoComprobante, and a copy shared by the whole process spares other generators from
 * opening the same key again. That shared copy and the list of folders already made are each
 * guarded by a mutex of their own.
 */
#include "cfdi/GeneradorCFDI32.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <mutex>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include "cfdi/CadenaOriginalCFDI.h"

namespace {

constexpr const char* kEspacioCFDI = "http://www.sat.gob.mx/cfd/3";
constexpr const char* kEspacioXSI = "http://www.w3.org/2001/XMLSchema-instance";
// Pairs of namespace and schema file separated by a space, the form schemaLocation takes; the
// first half must stay equal to kEspacioCFDI.
constexpr const char* kUbicacionEsquema =
    "http://www.sat.gob.mx/cfd/3 http://www.sat.gob.mx/sitio_internet/cfd/3/cfdv32.xsd";

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// libxml2 copies the value, so the temporary UTF-8 buffer need only last for the call. The text
// goes in raw: characters such as & are escaped when the document is written out, and escaping
// them beforehand would double them.
void atributo(xmlNodePtr n, const char* nombre, const QString& valor) {
  xmlNewProp(n, X(nombre), X(valor.toUtf8().constData()));
}
// A blank value leaves the attribute out altogether instead of writing it empty.
void atributoOpcional(xmlNodePtr n, const char* nombre, const QString& valor) {
  if (!valor.trimmed().isEmpty()) atributo(n, nombre, valor.trimmed());
}

xmlNodePtr hijo(xmlNodePtr padre, xmlNsPtr ns, const char* nombre) {
  return xmlNewChild(padre, ns, X(nombre), nullptr);
}

// The password is kept only as its digest, to find the opened CSD again.
QByteArray resumenClave(const QString& clave) {
  return QCryptographicHash::hash(clave.toUtf8(), QCryptographicHash::Sha256);
}

// The last CSD opened, found again by the same certificate and key files
// (their bytes, the key still encrypted) and the same password.
struct CSDAbierto {
  // Guards the fields below, which change together: csd belongs to exactly these bytes and this
  // digest.
  std::mutex mutex;
  QByteArray certificado, llave, resumenClave;
  // Shared ownership lets a generator go on using its CSD after another one has replaced this
  // entry.
  std::shared_ptr<const CertificadoSelloCFDI> csd;
};
// The output folders made by this process, so each is made only once; a
// folder removed meanwhile (a cleaned temporary folder) is made again.
bool carpetaLista(const QString& carpeta, bool rehacer = false) {
  static std::mutex mutex;
  static QStringList hechas;
  std::lock_guard<std::mutex> l(mutex);
  // Forgetting the folder forces mkpath to run again; mkpath also succeeds when the folder already
  // exists.
  if (rehacer) hechas.removeAll(carpeta);
  if (hechas.contains(carpeta)) return true;
  if (!QDir().mkpath(carpeta)) return false;
  hechas << carpeta;
  return true;
}

CSDAbierto& ultimoCSD() {
  static CSDAbierto c;
  return c;
}

}  // namespace

// The folder is not created here but when the first file is written.
GeneradorCFDI32::GeneradorCFDI32(QString carpeta) : carpeta_(std::move(carpeta)) {
  if (carpeta_.isEmpty()) carpeta_ = QDir::temp().filePath(QStringLiteral("velmora_cfdi"));
}

// A refused voucher returns before anything is touched, so the previous one stays as it was. An
// accepted one empties every list, or lines and taxes of the last invoice would be added to this
// one.
bool GeneradorCFDI32::NuevoComprobante(const ComprobanteCFDI& c) {
  if (!c.Fecha.isValid() || c.Folio.trimmed().isEmpty()) return false;
  comprobante_ = c;
  emisor_ = {};
  receptor_ = {};
  regimen_.clear();
  conceptos_.clear();
  impuestos_.clear();
  iniciado_ = true;
  return true;
}

// The RFC given here is also the one GenerarCFDI compares with the certificate's.
bool GeneradorCFDI32::EstablecerEmisor(const ContribuyenteCFDI& emisor) {
  if (!iniciado_ || emisor.RFC.trimmed().isEmpty()) return false;
  emisor_ = emisor;
  return true;
}

bool GeneradorCFDI32::EstablecerRegimenFiscal(const QString& regimen) {
  if (!iniciado_ || regimen.trimmed().isEmpty()) return false;
  regimen_ = regimen.trimmed();
  return true;
}

bool GeneradorCFDI32::EstablecerReceptor(const ContribuyenteCFDI& receptor) {
  if (!iniciado_ || receptor.RFC.trimmed().isEmpty()) return false;
  receptor_ = receptor;
  return true;
}

// A quantity of zero is accepted; a negative one is refused.
bool GeneradorCFDI32::AgregarConcepto(const ConceptoCFDI& concepto) {
  if (!iniciado_ || concepto.Descripcion.trimmed().isEmpty() || concepto.Cantidad.esNegativo()) return false;
  conceptos_.push_back(concepto);
  return true;
}

// Withholdings arrive as positive amounts too, since Construir subtracts them itself.
bool GeneradorCFDI32::AgregarImpuesto(const ImpuestoCFDI& impuesto) {
  if (!iniciado_ || impuesto.Importe.esNegativo() || impuesto.Retenido.esNegativo()) return false;
  impuestos_.push_back(impuesto);
  return true;
}

// Tries the cheapest way first: the very buffers seen last time, then the process-wide CSD with
// equal contents, and finally opening the key. An empty rfcEmisor skips the comparison with the
// certificate's holder.
bool GeneradorCFDI32::AbrirCSD(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                               const QString& rfcEmisor, QString& error) {
  const QString rfc = rfcEmisor.trimmed().toUpper();
  // isSharedWith compares buffer addresses, not contents, so the usual check followed by sealing
  // costs no hashing. Equal bytes held in another buffer simply fall through to the comparison by
  // content.
  if (csd_ && llave.isSharedWith(llaveVista_) && certificado.isSharedWith(certificadoVisto_) &&
      clave.isSharedWith(claveVista_) && (rfc.isEmpty() || rfc == rfcVisto_))
    return true;
  // Cleared first, so that a failure further down leaves nothing for the quick test above to
  // recognise.
  llaveVista_.clear();
  certificadoVisto_.clear();
  claveVista_.clear();
  rfcVisto_.clear();
  const QByteArray rc = resumenClave(clave);
  CSDAbierto& ultimo = ultimoCSD();
  {
    std::lock_guard<std::mutex> l(ultimo.mutex);
    if (ultimo.csd && ultimo.certificado == certificado && ultimo.llave == llave && ultimo.resumenClave == rc)
      csd_ = ultimo.csd;
  }
  if (csd_ && csd_->Abierto()) {
    // The same files and password: only the issuer can differ.
    if (rfc.isEmpty() || csd_->RFC() == rfc) {
      // The certificate's own RFC is remembered, not the one asked for, so a call made without an
      // issuer still serves a later one that names it.
      recordar(llave, clave, certificado, csd_->RFC());
      return true;
    }
    error = QStringLiteral("El certificado CER es del RFC %1, no del emisor %2.").arg(csd_->RFC(), rfc);
    csd_.reset();
    return false;
  }
  csd_.reset();
  // Opened without holding the lock, so other threads are not kept waiting; two of them may open
  // the same files at once, and the last to finish stays as the shared entry.
  auto abierto = std::make_shared<CertificadoSelloCFDI>();
  if (!abierto->Abrir(certificado, llave, clave, QString(), error)) return false;
  if (!rfc.isEmpty() && abierto->RFC() != rfc) {
    error = abierto->RFC().isEmpty()
                ? QStringLiteral("El certificado CER no indica el RFC de su titular.")
                : QStringLiteral("El certificado CER es del RFC %1, no del emisor %2.").arg(abierto->RFC(), rfc);
    return false;
  }
  csd_ = abierto;
  recordar(llave, clave, certificado, csd_->RFC());
  // Reached only once the key has opened and the issuer matches, so a failed attempt never
  // replaces the shared entry.
  std::lock_guard<std::mutex> l(ultimo.mutex);
  ultimo.certificado = certificado;
  ultimo.llave = llave;
  ultimo.resumenClave = rc;
  ultimo.csd = csd_;
  return true;
}

// The copies kept here share the caller's buffers and keep them alive, so an address cannot be
// reused for other data. A caller that modifies its value detaches from the buffer and no longer
// matches.
void GeneradorCFDI32::recordar(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                               const QString& rfc) {
  // Only data that is really shared can be recognised so; an empty value
  // shares with nothing.
  if (llave.isEmpty() || certificado.isEmpty() || clave.isEmpty()) return;
  llaveVista_ = llave;
  certificadoVisto_ = certificado;
  claveVista_ = clave;
  rfcVisto_ = rfc;
}

// The CSD stays open afterwards, so GenerarCFDI with the same values goes through the quick test.
bool GeneradorCFDI32::VerificarCSD(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                                   const QString& rfcEmisor, QString& error) {
  return AbrirCSD(llave, clave, certificado, rfcEmisor, error);
}

// Changes nothing in the generator. Once the tree exists, every outcome runs down to the single
// xmlFreeDoc at the end, so an early return added in between would leak the document.
QByteArray GeneradorCFDI32::Construir(const CertificadoSelloCFDI& csd, QString& errores) const {
  if (!iniciado_) {
    errores = QStringLiteral("No se ha iniciado el comprobante.");
    return {};
  }
  if (conceptos_.empty()) {
    errores = QStringLiteral("El comprobante no tiene conceptos.");
    return {};
  }
  // The amounts as the file states them, exact to the four decimals of
  // the system's money.
  Monto subTotal, trasladados, retenidos;
  // The same product is written as each line's importe, so the lines add up to subTotal.
  for (const ConceptoCFDI& c : conceptos_) subTotal += c.ValorUnitario * c.Cantidad;
  for (const ImpuestoCFDI& i : impuestos_) {
    // An entry with a non-zero Retenido counts as a withholding only; its Importe is not added.
    if (i.EsRetencion())
      retenidos += i.Retenido;
    else
      trasladados += i.Importe;
  }
  // For example, 2 units at 500 give a subTotal of 1000; with a discount of 100, VAT of 144 and 40
  // withheld, the total is 1000 - 100 + 144 - 40 = 1004.
  const Monto total = subTotal - comprobante_.Descuento + trasladados - retenidos;

  xmlDocPtr doc = xmlNewDoc(X("1.0"));
  xmlNodePtr raiz = xmlNewNode(nullptr, X("Comprobante"));
  xmlDocSetRootElement(doc, raiz);
  // A namespace is declared on an existing node, so the root is created without one and put into
  // cfdi afterwards; otherwise Comprobante itself would carry no prefix.
  xmlNsPtr cfdi = xmlNewNs(raiz, X(kEspacioCFDI), X("cfdi"));
  xmlSetNs(raiz, cfdi);
  xmlNsPtr xsi = xmlNewNs(raiz, X(kEspacioXSI), X("xsi"));
  xmlNewNsProp(raiz, xsi, X("schemaLocation"), X(kUbicacionEsquema));
  atributo(raiz, "version", QStringLiteral("3.2"));
  atributoOpcional(raiz, "serie", comprobante_.Serie);
  atributo(raiz, "folio", comprobante_.Folio.trimmed());
  atributo(raiz, "fecha", comprobante_.Fecha.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
  atributo(raiz, "formaDePago", comprobante_.FormaDePago);
  atributo(raiz, "noCertificado", csd.NoCertificado());
  atributo(raiz, "certificado", csd.CertificadoBase64());
  atributo(raiz, "subTotal", TextoMonto(subTotal));
  if (!comprobante_.Descuento.esCero()) {
    atributo(raiz, "descuento", TextoMonto(comprobante_.Descuento));
    atributoOpcional(raiz, "motivoDescuento", comprobante_.MotivoDescuento);
  }
  atributoOpcional(raiz, "Moneda", comprobante_.Moneda);
  atributo(raiz, "total", TextoMonto(total));
  // Any kind other than kEgreso is written as ingreso.
  atributo(raiz, "tipoDeComprobante", comprobante_.TipoComprobante == ComprobanteCFDI::kEgreso
                                          ? QStringLiteral("egreso")
                                          : QStringLiteral("ingreso"));
  atributo(raiz, "metodoDePago", comprobante_.MetodoPago);
  atributo(raiz, "LugarExpedicion", comprobante_.LugarExpedicion);
  atributoOpcional(raiz, "NumCtaPago", comprobante_.NumeroCuentaPago);

  xmlNodePtr emisor = hijo(raiz, cfdi, "Emisor");
  atributo(emisor, "rfc", emisor_.RFC.trimmed());
  atributoOpcional(emisor, "nombre", emisor_.Nombre);
  xmlNodePtr domicilio = hijo(emisor, cfdi, "DomicilioFiscal");
  // Street, municipality, state, country and postal code of the issuer are written even when
  // blank; the remaining address fields only when they hold text.
  atributo(domicilio, "calle", emisor_.Calle.trimmed());
  atributoOpcional(domicilio, "noExterior", emisor_.NumeroExterior);
  atributoOpcional(domicilio, "noInterior", emisor_.NumeroInterior);
  atributoOpcional(domicilio, "colonia", emisor_.Colonia);
  atributoOpcional(domicilio, "localidad", emisor_.Localidad);
  atributo(domicilio, "municipio", emisor_.Municipio.trimmed());
  atributo(domicilio, "estado", emisor_.Estado.trimmed());
  atributo(domicilio, "pais", emisor_.Pais.trimmed());
  atributo(domicilio, "codigoPostal", emisor_.CodigoPostal.trimmed());
  atributo(hijo(emisor, cfdi, "RegimenFiscal"), "Regimen", regimen_);

  xmlNodePtr receptor = hijo(raiz, cfdi, "Receptor");
  atributo(receptor, "rfc", receptor_.RFC.trimmed());
  atributoOpcional(receptor, "nombre", receptor_.Nombre);
  xmlNodePtr dr = hijo(receptor, cfdi, "Domicilio");
  atributoOpcional(dr, "calle", receptor_.Calle);
  atributoOpcional(dr, "noExterior", receptor_.NumeroExterior);
  atributoOpcional(dr, "noInterior", receptor_.NumeroInterior);
  atributoOpcional(dr, "colonia", receptor_.Colonia);
  atributoOpcional(dr, "localidad", receptor_.Localidad);
  atributoOpcional(dr, "municipio", receptor_.Municipio);
  atributoOpcional(dr, "estado", receptor_.Estado);
  // The country is the one attribute of the receiver's address that is written even when blank.
  atributo(dr, "pais", receptor_.Pais.trimmed());
  atributoOpcional(dr, "codigoPostal", receptor_.CodigoPostal);

  xmlNodePtr conceptos = hijo(raiz, cfdi, "Conceptos");
  for (const ConceptoCFDI& c : conceptos_) {
    xmlNodePtr n = hijo(conceptos, cfdi, "Concepto");
    atributo(n, "cantidad", TextoMonto(c.Cantidad));
    atributo(n, "unidad", c.Unidad.trimmed());
    atributoOpcional(n, "noIdentificacion", c.CodigoItem);
    atributo(n, "descripcion", c.Descripcion.trimmed());
    atributo(n, "valorUnitario", TextoMonto(c.ValorUnitario));
    atributo(n, "importe", TextoMonto(c.ValorUnitario * c.Cantidad));
  }

  // Written even without taxes: when the only entry is SinImpuestos, both flags stay false and the
  // element remains empty.
  xmlNodePtr impuestos = hijo(raiz, cfdi, "Impuestos");
  bool hayRetenciones = false, hayTraslados = false;
  for (const ImpuestoCFDI& i : impuestos_) {
    hayRetenciones = hayRetenciones || i.EsRetencion();
    // A VAT rate of 0 % is not EsVacio, so it still gets its Traslado, with rate and amount zero.
    hayTraslados = hayTraslados || (!i.EsRetencion() && !i.EsVacio());
  }
  // Retenciones goes before Traslados, the order the CFDI 3.2 schema sets.
  if (hayRetenciones) {
    atributo(impuestos, "totalImpuestosRetenidos", TextoMonto(retenidos));
    xmlNodePtr rs = hijo(impuestos, cfdi, "Retenciones");
    for (const ImpuestoCFDI& i : impuestos_) {
      if (!i.EsRetencion()) continue;
      xmlNodePtr n = hijo(rs, cfdi, "Retencion");
      // Any kind other than kRetencionIVA is named ISR.
      atributo(n, "impuesto",
               i.TipoRetencion == ImpuestoCFDI::kRetencionIVA ? QStringLiteral("IVA") : QStringLiteral("ISR"));
      atributo(n, "importe", TextoMonto(i.Retenido));
    }
  }
  if (hayTraslados) {
    atributo(impuestos, "totalImpuestosTrasladados", TextoMonto(trasladados));
    xmlNodePtr ts = hijo(impuestos, cfdi, "Traslados");
    for (const ImpuestoCFDI& i : impuestos_) {
      if (i.EsRetencion() || i.EsVacio()) continue;
      xmlNodePtr n = hijo(ts, cfdi, "Traslado");
      atributo(n, "impuesto", QStringLiteral("IVA"));
      atributo(n, "tasa", TextoMonto(i.TasaPorcentaje));
      atributo(n, "importe", TextoMonto(i.Importe));
    }
  }

  // The chain is computed from the finished tree, so whatever it covers must be in place by now; a
  // later change would no longer match the seal. Only sello is added afterwards, since it derives
  // from the chain.
  QByteArray cadena = CadenaOriginalCFDI::Calcular(doc, &errores);
  QByteArray sello;
  if (!cadena.isEmpty()) {
    sello = csd.Sellar(cadena);
    if (sello.isEmpty()) errores = QStringLiteral("No se pudo sellar el comprobante con la clave privada.");
  }
  QByteArray xml;
  if (!sello.isEmpty()) {
    xmlSetProp(raiz, X("sello"), X(sello.constData()));
    xmlChar* texto = nullptr;
    int largo = 0;
    // Format 0 adds no indentation. The buffer belongs to libxml2, hence the copy into xml before
    // xmlFree.
    xmlDocDumpFormatMemoryEnc(doc, &texto, &largo, "UTF-8", 0);
    if (texto) xml = QByteArray(reinterpret_cast<const char*>(texto), largo);
    xmlFree(texto);
    if (xml.isEmpty()) errores = QStringLiteral("No se pudo escribir el comprobante.");
  }
  xmlFreeDoc(doc);
  return xml;
}

// rutaArchivo is set only after the whole file has been written; on any failure it stays empty and
// errores says why.
bool GeneradorCFDI32::GenerarCFDI(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                                  QString& rutaArchivo, QString& errores) {
  rutaArchivo.clear();
  errores.clear();
  if (!AbrirCSD(llave, clave, certificado, emisor_.RFC, errores)) return false;
  const QByteArray xml = Construir(*csd_, errores);
  if (xml.isEmpty()) return false;
  if (!carpetaLista(carpeta_)) {
    errores = QStringLiteral("No se pudo crear la carpeta ") + carpeta_;
    return false;
  }
  // Series and folio may hold characters a file name cannot, such as a slash: series "A-1" with
  // folio "25" becomes "A_125".
  QString base = comprobante_.Serie.trimmed() + comprobante_.Folio.trimmed();
  for (QChar& ch : base)
    if (!ch.isLetterOrNumber()) ch = u'_';
  const QString ruta = QDir(carpeta_).filePath(
      QStringLiteral("CFDI_%1_%2.xml")
          .arg(base, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"))));
  // Nobody knows the path before it is returned, so the file is written in
  // place; a new name each time (an existing file is never overwritten).
  // Not synced to disk: the sales documents store it in the database at
  // once, which is its lasting copy.
  QFile f(ruta);
  // NewOnly makes the open fail if the name is already taken.
  bool abierto = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
  // One more try after making the folder again, in case it was removed since carpetaLista
  // remembered it.
  if (!abierto && carpetaLista(carpeta_, true)) abierto = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
  // A short write counts as a failure, and flush brings out errors that buffering would hide until
  // later.
  const bool escrito = abierto && f.write(xml) == xml.size() && f.flush();
  f.close();
  if (!escrito) {
    // After an OpenError the path may hold a file this call did not create, so only a file it
    // opened itself and left incomplete is removed.
    if (f.error() != QFileDevice::OpenError) QFile::remove(ruta);
    errores = QStringLiteral("No se pudo escribir el archivo ") + ruta;
    return false;
  }
  rutaArchivo = ruta;
  return true;
}
