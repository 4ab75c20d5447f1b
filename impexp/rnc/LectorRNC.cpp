/*
 * Turns raw register bytes into recognised lines in three stages: EsUTF8 settles the encoding for
 * the whole input, Decodificar makes text of one line under that answer, and Leer splits the text
 * and puts its number to the identity object. The byte check keeps its state between chunks, so a
 * character split across two reads is still judged whole.
 */
#include "rnc/LectorRNC.h"

#include <QIODevice>

#include <utility>

#include "IInfoFiscalCliente.h"
#include "texto/Win1252.h"

namespace {
constexpr qint64 kTrozo = 1 << 20;

// A strict UTF-8 check that can be fed piece by piece: no overlong forms,
// no surrogates, nothing above U+10FFFF, no sequence left unfinished.
class ValidadorUTF8 {
 public:
  bool Agregar(QByteArrayView bytes) {
    for (const char ch : bytes) {
      const auto b = static_cast<unsigned char>(ch);
      if (faltan_ == 0) {
        if (b < 0x80) continue;
        if (b >= 0xC2 && b <= 0xDF) {
          faltan_ = 1, min_ = 0x80, max_ = 0xBF;
        } else if (b >= 0xE0 && b <= 0xEF) {
          faltan_ = 2;
          // Only the second byte has a narrower range: after E0 it starts at A0 (E0 80 80 would be
          // overlong), and after ED it ends at 9F (ED A0 80 would be a surrogate).
          min_ = b == 0xE0 ? 0xA0 : 0x80;
          max_ = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
          faltan_ = 3;
          min_ = b == 0xF0 ? 0x90 : 0x80;
          max_ = b == 0xF4 ? 0x8F : 0xBF;
        } else {
          return valido_ = false;
        }
        continue;
      }
      if (b < min_ || b > max_) return valido_ = false;
      min_ = 0x80, max_ = 0xBF;
      --faltan_;
    }
    return valido_;
  }
  bool Terminar() const { return valido_ && faltan_ == 0; }

 private:
  int faltan_ = 0;
  unsigned char min_ = 0x80, max_ = 0xBF;
  bool valido_ = true;
};
}  // namespace

bool LectorRNC::EsUTF8(QIODevice& archivo) {
  if (!archivo.isOpen() || !archivo.seek(0)) return false;
  ValidadorUTF8 v;
  for (;;) {
    const QByteArray trozo = archivo.read(kTrozo);
    if (trozo.isEmpty() || !v.Agregar(trozo)) break;
  }
  // A failed read also returns an empty chunk, so atEnd must confirm that the end was reached.
  const bool valido = v.Terminar() && archivo.atEnd();
  return archivo.seek(0) && valido;
}

bool LectorRNC::EsUTF8(QByteArrayView bytes) {
  ValidadorUTF8 v;
  v.Agregar(bytes);
  return v.Terminar();
}

QString LectorRNC::Decodificar(QByteArrayView bytes, bool utf8) {
  while (!bytes.isEmpty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.chop(1);
  if (!utf8) return Win1252::aTexto(bytes);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  return QString::fromUtf8(bytes);
}

QString LectorRNC::Recortar(const QString& nombre) {
  if (nombre.size() <= kLargoNombre) return nombre;
  qsizetype largo = kLargoNombre;
  // When the 125th unit is a high surrogate, the cut falls at 124 so that no half pair is left.
  if (nombre.at(largo - 1).isHighSurrogate()) --largo;
  return nombre.left(largo);
}

LectorRNC::Linea LectorRNC::Leer(QStringView texto, IInfoFiscalCliente& identidad) {
  Linea l;
  const qsizetype separador = texto.indexOf(QLatin1Char('|'));
  if (texto.trimmed().isEmpty() || separador < 0) return l;
  QStringView nombre = texto.sliced(separador + 1);
  const qsizetype fin = nombre.indexOf(QLatin1Char('|'));
  if (fin >= 0) nombre = nombre.first(fin);
  l.numero = texto.first(separador).trimmed().toString();
  l.nombre = Recortar(nombre.trimmed().toString());
  // The identity object holds the outcome, which is why the validity test and the values below are
  // read only after this call.
  identidad.ReconocerRif(std::as_const(l.numero));
  if (!identidad.EsValido()) {
    l.clase = Clase::Invalida;
    return l;
  }
  l.clase = Clase::Valida;
  l.idCliente = identidad.ValorCodigo();
  l.rif = identidad.ValorParaReportes();
  l.tipoCliente = identidad.TipoClienteContribuyente();
  l.personeria = identidad.Personeria();
  // A number the country accepts but cannot write is no customer code.
  if (l.idCliente.isEmpty()) l.clase = Clase::Invalida;
  return l;
}
