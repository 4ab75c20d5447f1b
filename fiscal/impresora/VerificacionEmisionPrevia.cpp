/*
 * Decides whether a retry may print: it reads the printer, then compares its last number of that
 * document kind with the one noted before the failed attempt.
 */
#include "impresora/VerificacionEmisionPrevia.h"

#include "impresora/BitacoraRutinaFiscal.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaYaEmitido = 62002;
constexpr int kCadenaNoVerificable = 62003;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

}  // namespace

VerificacionEmisionPrevia::VerificacionEmisionPrevia(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno)
    : d_(driver), e_(entorno) {}

bool VerificacionEmisionPrevia::YaEmitido(const PedidoImpresionFiscal& p, ResultadoImpresionFiscal& r) {
  BitacoraRutinaFiscal b(e_, d_);
  b.Log(QStringLiteral("Verificar documento del intento anterior"));
  if (!b.Paso([&] { return d_.LeerInfo(); })) {
    b.LogErrorImpresora();
    b.Log(Cadena(kCadenaNoVerificable,
                 "No se pudo leer la impresora fiscal para saber si el documento anterior fue emitido. "
                 "No se enviará de nuevo hasta poder verificarlo.\n"));
    // Still unknown, so the pending state and the same NumeroAntes are handed on, letting a later
    // attempt compare against the same number.
    r.OK = false;
    r.DocumentoIniciado = true;
    r.NumeroAntes = p.NumeroAntes;
    return true;
  }
  b.LogOK();
  const qint32 ultimo = p.EsDevolucion ? d_.NumeroNC() : d_.NumeroCF();
  // With NumeroAntes 120, a counter still at 120 lets the routine print; 121 means the document
  // was issued.
  if (ultimo <= p.NumeroAntes) return false;
  r.OK = true;
  r.NumeroCFObtenido = true;
  r.NumeroCF = ultimo;
  r.NumeroCFDia = d_.NumeroCFDia();
  r.UltimoZ = d_.UltimoZLeido();
  r.NumeroSerialImpresora = d_.SerialImpresora();
  QDateTime f;
  // Without a date the document still counts as issued.
  if (d_.FechaObtenida(f)) {
    r.FechaObtenida = true;
    r.Fecha = f;
  }
  b.Log(Cadena(kCadenaYaEmitido, "El documento ya había sido emitido por la impresora fiscal con el número %1.\n")
            .arg(ultimo));
  return true;
}
