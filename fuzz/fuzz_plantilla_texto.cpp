// A hand-written text template: the fuzzer's bytes as the template file, and
// as one section composed with special values and a company that hold
// elements of their own; a template that loads is printed to a queue that
// keeps nothing, and its preview is read back as plain text.
// Under a million runs: each input is composed as a section, then written to a file, loaded and printed.
#include "ApoyoFuzz.h"
#include "EstadoImpresoraTexto.h"
#include "clsRecordset.h"
#include "crudo/ISpoolerImpresion.h"
#include "crudo/clsJqdRawPrinter.h"
#include "paginas/ComposicionPaginas.h"
#include "plantillas/ComposicionSeccion.h"
#include "plantillas/PlantillaTexto.h"

#include <memory>

namespace {
class SpoolerNulo : public ISpoolerImpresion {
 public:
  bool ListarImpresoras(QStringList& nombres, QString& pred, QString&) override {
    nombres = {QStringLiteral("Cola")};
    pred = nombres.front();
    return true;
  }
  int IniciarTrabajo(const QString&, const QString&, QString&) override { return 1; }
  bool Escribir(const QString&, int, const QByteArray&, QString&) override { return true; }
  bool TerminarTrabajo(const QString&, int, QString&) override { return true; }
  void CancelarTrabajo(const QString&, int) override {}
};

SecuenciasEmulacion emulacion() {
  SecuenciasEmulacion e;
  e.Funciones[0] = {"\x1B\x40", {}, false};
  e.Funciones[1] = {"\x1B\x45", "\x1B\x46", true};
  e.Funciones[7] = {"\x1B\x43", {}, false};
  e.Funciones[10] = {"\n", {}, false};
  e.Funciones[11] = {"<br>", {}, false};
  return e;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const SecuenciasEmulacion e = emulacion();
  ComposicionSeccion::Especiales especiales;
  especiales[0] = QStringLiteral("<var1><b>");
  especiales[1] = QStringLiteral("<x27><brc>");
  clsRecordset sinFilas;
  (void)ComposicionSeccion(bytes, QStringLiteral("<var0><compania>"), especiales, e).ProcesarSeccion(&sinFilas);

  PlantillaTexto plantilla;
  if (plantilla.Leer(ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("plantilla.txt"))) !=
      PlantillaTexto::Resultado::Cargada)
    return 0;
  for (bool sueltas : {false, true}) {
    EstadoImpresoraTexto estado;
    estado.Plantilla = plantilla.Secciones;
    estado.Columnas = plantilla.Columnas;
    estado.ExtendidoVertical = plantilla.ExtendidoVertical;
    estado.ValoresEspeciales = especiales;
    estado.Pagina = {12, 1, 1, 2, sueltas, 2, 1};
    estado.LineasCuerpo = estado.Pagina.LineasCuerpo();
    estado.Registros = &sinFilas;
    clsJqdRawPrinter impresora(std::make_shared<SpoolerNulo>());
    impresora.AvisarErrores(false);
    ComposicionPaginas composicion(estado, e, impresora, false);
    QString cola;
    int copias = 1;
    (void)composicion.Imprimir(cola, copias, sueltas, false);
    // The preview of the same print: plain text, no control character left.
    for (const QStringList& pagina : composicion.Paginas())
      for (const QString& linea : pagina)
        for (QChar c : linea)
          if (c.unicode() < 0x20) __builtin_trap();
  }
  // The bytes alone as one line of a print.
  for (QChar c : QString::fromLatin1(e.TextoImprimible(bytes)))
    if (c.unicode() < 0x20) __builtin_trap();
  return 0;
}
