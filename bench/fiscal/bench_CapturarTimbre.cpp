// Reading the stamp back out of a stamped invoice is done once per stamped
// document, right after the provider answers: a 50-line stamped CFDI 3.2,
// against the baseline of one bare parse of the same text into a document
// tree (what any reading of it must do at least once).
// Goal: the capture within 1.5 times the bare parse.
#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QByteArray>
#include <QString>

#include "cfdi/CapturaTimbre.h"

namespace {

// Builds the same bytes on each call, so both benchmarks read identical input. The seals and the
// certificate are runs of one repeated letter: they give the attributes length but hold nothing
// that could be verified.
QByteArray Timbrado() {
  QByteArray conceptos;
  // For i = 0 the line has quantity 1.000 and amount 125.50; for i = 49, 50.000 and 6275.00. The
  // 'f', 2 format keeps both decimals, where the default would write 251 for the second line.
  for (int i = 0; i < 50; ++i)
    conceptos += "<cfdi:Concepto cantidad=\"" + QByteArray::number(i + 1) +
                 ".000\" unidad=\"PIEZA\" noIdentificacion=\"ART-" + QByteArray::number(1000 + i) +
                 "\" descripcion=\"ARTICULO DE PRUEBA NUMERO " + QByteArray::number(i) +
                 " CON DESCRIPCION LARGA\" valorUnitario=\"125.50\" importe=\"" + QByteArray::number(125.5 * (i + 1), 'f', 2) +
                 "\"/>\n";
  QByteArray traslados;
  // tasa is a plain pointer, so the first literal has to be wrapped in a QByteArray before + can
  // join them.
  for (const char* tasa : {"16.00", "0.00"})
    traslados += QByteArray("<cfdi:Traslado impuesto=\"IVA\" tasa=\"") + tasa + "\" importe=\"1000.00\"/>";
  // The XML declaration must be the very first bytes, with no blank before it. The stamp comes
  // last, after all fifty lines, and declares its tfd prefix on its own element instead of on the
  // root.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/3\" xmlns:xsi=\"http://www.w3.org/2001/"
         "XMLSchema-instance\" version=\"3.2\" serie=\"A\" folio=\"125\" fecha=\"2014-03-05T10:20:30\" sello=\"" +
         QByteArray(344, 'S') +
         "\" formaDePago=\"PAGO EN UNA SOLA EXHIBICION\" noCertificado=\"30001000000300023708\" certificado=\"" +
         QByteArray(1700, 'C') +
         "\" subTotal=\"160065.00\" total=\"185675.40\" tipoDeComprobante=\"ingreso\" metodoDePago=\"EFECTIVO\" "
         "LugarExpedicion=\"MONTERREY, NUEVO LEON\" NumCtaPago=\"1234\">\n"
         "<cfdi:Emisor rfc=\"AAA010101AAA\" nombre=\"EMISOR SA DE CV\"><cfdi:DomicilioFiscal calle=\"REFORMA\" "
         "municipio=\"MONTERREY\" estado=\"NUEVO LEON\" pais=\"MEXICO\" codigoPostal=\"64000\"/><cfdi:RegimenFiscal "
         "Regimen=\"REGIMEN GENERAL DE LEY PERSONAS MORALES\"/></cfdi:Emisor>\n"
         "<cfdi:Receptor rfc=\"XAXX010101000\" nombre=\"PUBLICO EN GENERAL\"/>\n<cfdi:Conceptos>\n" +
         conceptos + "</cfdi:Conceptos>\n<cfdi:Impuestos totalImpuestosTrasladados=\"25610.40\"><cfdi:Traslados>" +
         traslados +
         "</cfdi:Traslados></cfdi:Impuestos>\n<cfdi:Complemento><tfd:TimbreFiscalDigital xmlns:tfd=\"http://"
         "www.sat.gob.mx/TimbreFiscalDigital\" version=\"1.0\" UUID=\"6F1A2B3C-4D5E-4F60-8A7B-9C0D1E2F3A4B\" "
         "FechaTimbrado=\"2014-03-05T10:21:00\" selloCFD=\"" +
         QByteArray(344, 'S') + "\" noCertificadoSAT=\"20001000000100005761\" selloSAT=\"" + QByteArray(344, 'T') +
         "\"/></cfdi:Complemento>\n</cfdi:Comprobante>\n";
}

void BM_ParseoDesnudo(benchmark::State& state) {
  const QByteArray cfdi = Timbrado();
  for (auto _ : state) {
    // The name given is only a label for the document; the text comes from memory. The options bar
    // network access and keep parser messages out of the timed loop.
    xmlDocPtr d = xmlReadMemory(cfdi.constData(), static_cast<int>(cfdi.size()), "cfdi.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    benchmark::DoNotOptimize(d);
    // Freeing is part of the timed baseline; without it every iteration would leak a whole tree.
    xmlFreeDoc(d);
  }
}
BENCHMARK(BM_ParseoDesnudo);

void BM_CapturarTimbre(benchmark::State& state) {
  const QByteArray cfdi = Timbrado();
  // One untimed capture first, so that a failure is reported as an error instead of being timed as
  // a reading.
  if (!CapturaTimbre::CapturarTimbre(cfdi)) {
    state.SkipWithError("el CFDI de prueba no se captura");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(CapturaTimbre::CapturarTimbre(cfdi));
}
BENCHMARK(BM_CapturarTimbre);

}  // namespace
BENCHMARK_MAIN();
