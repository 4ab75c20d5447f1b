// A count file as a counting device could write it: the fuzzer's bytes as
// the transport document, its Conteos section read line by line into a
// listener that takes every line. The lines handed over are numbered 1 to
// n of the n the reader announced, and each count is a whole number; a
// reading said to succeed handed over every line.
// Under a million runs: each input is parsed as a whole transport document before its count lines are read.
#include "ApoyoFuzz.h"
#include "clsDB.h"
#include "sincronizacion/IOyenteConteo.h"
#include "sincronizacion/LectorConteoArticulos.h"
#include "sincronizacion/clsDatosTransporteXML.h"

namespace {

struct Oyente : IOyenteConteo {
  qint32 iniciados = 0, lineas = 0, total = -1, finalizados = 0;
  void Iniciado() override { ++iniciados; }
  void Progreso(qint32& NumeroRenglones, qint32& RenglonActual, QString&, QString&, QString&, QString&,
                Monto& Cuenta, bool& TodoOK) override {
    if (total < 0) total = NumeroRenglones;
    if (NumeroRenglones != total || RenglonActual != ++lineas || RenglonActual > total) __builtin_trap();
    if (Cuenta.diezmilesimas() % Monto::kEscala != 0) __builtin_trap();
    TodoOK = true;
  }
  void Finalizado(bool&) override { ++finalizados; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  // The count texts alone, as the file could hold them.
  LectorConteoArticulos::LeerCuenta(QString::fromUtf8(bytes.left(64)));
  // One handle for every input: it is never connected, and making one reads
  // and writes the registry of settings.
  static clsDB db;
  clsDatosTransporteXML archivo(db);
  if (!archivo.AbrirContenido(bytes, false)) return 0;
  const pugi::xml_node conteos = LectorConteoArticulos::Seccion(archivo);
  if (!conteos) return 0;
  Oyente oyente;
  LectorConteoArticulos lector;
  const bool ok = lector.LeerRenglones(conteos, oyente);
  if (oyente.iniciados != 1 || oyente.finalizados != 1) __builtin_trap();
  if (ok && oyente.lineas != oyente.total) __builtin_trap();
  if (ok != lector.Error().isEmpty()) __builtin_trap();
  return 0;
}
