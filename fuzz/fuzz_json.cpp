// The JSON reader on the answers of the web shops' order readers: any bytes,
// decoded as the download is, must give a container or nothing, never hang.
// Under a million runs: each input is parsed into a tree of objects and lists, walked whole, its texts read.
#include "ApoyoFuzz.h"
#include "json/JSON.h"
#include "json/ListaJSON.h"
#include "json/ObjetoJSON.h"
#include "texto/Texto.h"

namespace {
void recorrer(const ValorJSON& v) {
  if (const ObjetoJSON* o = v.objeto()) {
    for (int i = 1; i <= o->Count(); ++i) {
      (void)o->Item(o->Clave(i));
      recorrer(o->ItemEn(i));
    }
  } else if (const ListaJSON* l = v.lista()) {
    for (int i = 1; i <= l->Count(); ++i) recorrer(l->Item(i));
  } else {
    (void)v.comoTexto();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  QString registro;
  recorrer(JSON::Analizar(texto, &registro));
  (void)Texto::ExtraerEntre(texto, QStringLiteral(":\""), QStringLiteral("\";"));
  (void)Texto::FiltrarCaracteres(texto, QStringLiteral("0123456789"));
  return 0;
}
