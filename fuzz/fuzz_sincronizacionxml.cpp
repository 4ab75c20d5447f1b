// An answer of the exchange service as the answer processor takes it: the
// fuzzer's bytes as the whole answer, its header analysed into an action,
// and every received record's key condition built from the table
// catalogue. A condition is whole or none at all: never a WHERE without all
// of a record's keys.
// Under a million runs: around each run the fuzzer clears and reads the exchange floor's 390,000 coverage counters, which costs more than the answer's processing (half of it registering the handlers).
#include "ApoyoFuzz.h"
#include "clsDB.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SincronizacionYTransporte.h"

namespace {

class EntornoFijo : public EntornoSincronizacionXML {
 public:
  VersionPrograma VersionEnEjecucion() const override { return {1, 0, 0}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  // One handle for every input: it is never connected, and making one reads
  // and writes the registry of settings.
  static clsDB db;
  EntornoFijo entorno;
  SincronizacionXML p(db, entorno);
  if (!p.XML(ApoyoFuzz::Bytes(datos, tamano))) return 0;
  QString accion;
  p.AnalizarEncabezado(accion);
  if (!accion.isEmpty() && !p.Analizado()) __builtin_trap();
  int revisados = 0;
  struct Recorrido : pugi::xml_tree_walker {
    SincronizacionXML* p = nullptr;
    int* revisados = nullptr;
    bool for_each(pugi::xml_node& n) override {
      if (n.type() != pugi::node_element) return true;
      if (++*revisados > 2000) return false;
      QStringList columnas;
      QList<qint32> tipos;
      if (!SincronizacionYTransporte::ClavesTabla(QString::fromUtf8(n.name()), columnas, tipos)) return true;
      const CondicionClavesSQL c = p->CondicionClaves(n, columnas, tipos);
      if (c.completa != !c.texto.isEmpty()) __builtin_trap();
      if (c.completa && c.valores.size() != columnas.size()) __builtin_trap();
      if (!c.completa && !c.valores.isEmpty()) __builtin_trap();
      QString t;
      p->LeerValorTexto("idItem", t, true, n, true);
      qint32 v = 0;
      p->LeerValorLargo("Permiso", v, false, n);
      return true;
    }
  } recorrido;
  recorrido.p = &p;
  recorrido.revisados = &revisados;
  p.Raiz().traverse(recorrido);
  return 0;
}
