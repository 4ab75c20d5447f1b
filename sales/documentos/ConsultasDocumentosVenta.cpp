/*
 * Answers questions about customers' branches and issued sales with silent queries, whose failure
 * shows as an empty text or a zero key. Static rules decide whether a sale is a return and whether
 * the user must hear that CFDI issue is not set up. For the latter, AvisarAntesDelCobroEnCaja
 * gathers the company and the issue routes, asks NotaEnLugarDeCFDI and, if it applies, leaves the
 * choice to ConfirmarCFDINoConfigurado.
 */
#include "documentos/ConsultasDocumentosVenta.h"

#include <QVariant>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "documentos/IRutasEmisionFactura.h"
#include "existencia/ExistenciaRenglones.h"
#include "mensajes/ServicioMensajes.h"

QString ConsultasDocumentosVenta::NuevoCodigoSedeCliente(const QString& idCliente) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = ?"), {idCliente},
                        {.soloAvance = true, .avisarError = false}))
    return {};
  QSet<QString> usadas;
  // Codes are compared in upper case, so a stored "def" also takes "DEF".
  for (; !rs.Eof(); rs.MoveNext()) usadas.insert(rs.Texto(QStringLiteral("idSede")).toUpper());
  // One read of the customer's branches instead of one query a candidate:
  // a customer with many branches is not asked hundreds of times.
  if (!usadas.contains(QStringLiteral("DEF"))) return QStringLiteral("DEF");
  // Gaps are filled: with S000001 and S000003 taken, the answer is S000002. The loop ends because
  // the set is finite. Nothing is reserved, so the code is free just as of this read.
  for (qint32 k = 1;; ++k) {
    const QString codigo = QStringLiteral("S%1").arg(k, 6, 10, QLatin1Char('0'));
    if (!usadas.contains(codigo)) return codigo;
  }
}

qint32 ConsultasDocumentosVenta::VentaDeDocumento(qint32 idFactura, qint32& tipo, Monto& total) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT V.idVenta, V.GranTotal, D.Tipo FROM Documentos D INNER JOIN Ventas V "
                                       "ON D.idVenta = V.idVenta WHERE D.idFactura = ?"),
                        {idFactura}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return 0;
  tipo = rs.Entero(QStringLiteral("Tipo"));
  total = rs.MontoCampo(QStringLiteral("GranTotal"));
  return rs.Entero(QStringLiteral("idVenta"));
}

bool ConsultasDocumentosVenta::EsDevolucionVenta(const Monto& total, const clsRenglonFactura& renglones,
                                                 const IDatosMonedas* monedas) {
  // Holds the installed service alive while the raw pointer is in use.
  std::shared_ptr<IDatosMonedas> instalada;
  if (!monedas) {
    instalada = RegistroServicios::instalado<IDatosMonedas>();
    monedas = instalada.get();
  }
  Monto t = total;
  const bool cero = monedas ? monedas->IgualMonto(t, Monto()) : total == Monto();
  // A total clearly away from zero decides by its sign; an even exchange, with a total of zero,
  // goes on to the lines.
  if (!cero) return total < Monto();
  return ExistenciaRenglones::EsDevolucionDe(renglones);
}

namespace {

QString textoCFDINoConfigurado() {
  return
      QStringLiteral("No se ha configurado la opción de Emisión de Comprobantes CFDI. Se emitirá una nota de "
                     "remisión.\n\nFavor configure los parámetros de emisión de CFDI en la siguiente ventana:\n\n\"") +
      QStringLiteral("Ventana Principal / Caja y Bancos / Movimiento Caja / Botón Imp. Fiscal / Botón Configurar\"");
}

const QString kTituloCFDINoConfigurado = QStringLiteral("No se ha configurado la emisión del CFDI en este equipo");

}  // namespace

void ConsultasDocumentosVenta::AvisarCFDINoConfigurado() {
  ServicioMensajes::actual().MsgBox(textoCFDINoConfigurado(), vb::Exclamation, kTituloCFDINoConfigurado);
}

bool ConsultasDocumentosVenta::NotaEnLugarDeCFDI(bool esMexico, bool emisionFiscal, bool esDevolucion) {
  return esMexico && !emisionFiscal && !esDevolucion;
}

bool ConsultasDocumentosVenta::AvisarAntesDelCobroEnCaja(bool esDevolucion,
                                                          std::shared_ptr<IRutasEmisionFactura> rutas) {
  // The cheap exits come first, so the routes are looked up just for a sale of a Mexican company.
  // Without a company service the sale goes on with no notice.
  if (esDevolucion) return true;
  auto compania = RegistroServicios::obtener<ServiciosCompania>();
  const bool mexico =
      compania && compania->DatosCompania().idPais.trimmed().compare(QStringLiteral("mx"), Qt::CaseInsensitive) == 0;
  if (!mexico) return true;
  if (!rutas) rutas = RegistroServicios::obtener<IRutasEmisionFactura>();
  // Missing routes count as no fiscal issue, so the notice is shown.
  if (!NotaEnLugarDeCFDI(mexico, rutas && rutas->ImpresoraFiscalHabilitada(), esDevolucion)) return true;
  return ConfirmarCFDINoConfigurado();
}

bool ConsultasDocumentosVenta::ConfirmarCFDINoConfigurado() {
  // An answer other than OK stops the charge.
  return ServicioMensajes::actual().MsgBox(textoCFDINoConfigurado(), vb::OKCancel | vb::Exclamation,
                                           kTituloCFDINoConfigurado) == vb::OK;
}
