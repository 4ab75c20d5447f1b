// The update place a session answer names: the fuzzer's bytes split at line
// breaks into the answer's Servidor, Ruta, ServidorPrivado and PuertoPrivado,
// written into an answer's header, analysed by the processor and turned
// into the installer's address, which must be an http or https address of
// a server with a port in range, or none at all. The remaining line is an
// item code as a picture answer lists it: a code that passes the check may
// only hold the characters an address carries as they are.
// Longest input: 1024 (four fields of an address and an item code).
// Under a million runs: around each run the fuzzer clears and reads the exchange floor's 390,000 coverage counters, which costs more than making, parsing and analysing the answer.
#include <QStringList>

#include <pugixml.hpp>

#include "ApoyoFuzz.h"
#include "clsDB.h"
#include "intercambio/ActualizacionProgramaVWEB.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/FotosItemsVWEB.h"
#include "intercambio/SincronizacionXML.h"

namespace {

class EntornoFijo : public EntornoSincronizacionXML {
 public:
  VersionPrograma VersionEnEjecucion() const override { return {1, 0, 0}; }
};

struct Escritor : pugi::xml_writer {
  QByteArray bytes;
  void write(const void* datos, size_t largo) override {
    bytes.append(static_cast<const char*>(datos), static_cast<qsizetype>(largo));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QStringList partes = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano)).split(QLatin1Char('\n'));
  const auto parte = [&partes](int i) { return partes.value(i).toUtf8(); };

  pugi::xml_document d;
  pugi::xml_node meta = d.append_child("respuestavelmora").append_child("meta");
  const auto agregar = [&meta](const char* nombre, const QByteArray& valor) {
    meta.append_child(nombre).text().set(valor.constData());
  };
  agregar("respuesta", "1");
  agregar("tipo", "99");
  agregar("Major", "2");
  agregar("Minor", "0");
  agregar("Revision", "0");
  agregar("Servidor", parte(0));
  agregar("Ruta", parte(1));
  agregar("MD5Hash", QByteArray());
  if (partes.size() > 2) agregar("ServidorPrivado", parte(2));
  if (partes.size() > 3) agregar("PuertoPrivado", parte(3));
  Escritor e;
  d.save(e, "", pugi::format_raw, pugi::encoding_utf8);

  // One handle for every input: it is never connected, and making one reads
  // and writes the registry of settings.
  static clsDB db;
  EntornoFijo entorno;
  SincronizacionXML p(db, entorno);
  if (p.XML(e.bytes)) {
    QString accion;
    p.AnalizarEncabezado(accion);
    const QUrl u = ActualizacionProgramaVWEB(p).DireccionInstalador();
    if (u.isValid()) {
      if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")) __builtin_trap();
      if (u.host().isEmpty() || u.port() == 0 || u.port() > 65535) __builtin_trap();
      for (const QChar c : u.toString(QUrl::FullyEncoded))
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) __builtin_trap();
    }
  }

  QString letra;
  const QString codigo = QString::fromUtf8(parte(4));
  if (FotosItemsVWEB::ValidarLetrasCodigo(codigo, letra)) {
    if (!letra.isEmpty()) __builtin_trap();
    if (QString::fromLatin1(QUrl::toPercentEncoding(codigo)) != codigo) __builtin_trap();
  } else if (letra.size() != 1 || !codigo.contains(letra)) {
    __builtin_trap();
  }
  return 0;
}
