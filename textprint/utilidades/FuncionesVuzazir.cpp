#include "utilidades/FuncionesVuzazir.h"

#include "errores/CatalogoErroresVB.h"
#include "mensajes/ServicioMensajes.h"

QString FuncionesVuzazir::TextoAHexadecimal(const QByteArray& Bytes, const QString& Separador) {
  if (Bytes.isEmpty()) return QString();
  static constexpr char kDigitos[] = "0123456789ABCDEF";
  QString texto;
  texto.reserve(Bytes.size() * (2 + Separador.size()));
  for (const char c : Bytes) {
    const auto b = static_cast<unsigned char>(c);
    texto += QLatin1Char(kDigitos[b >> 4]);
    texto += QLatin1Char(kDigitos[b & 0x0F]);
    texto += Separador;
  }
  // The separator after the last byte goes, whatever its length: taking
  // one character off would cut a digit with no separator, and leave part
  // of a longer one.
  texto.chop(Separador.size());
  return texto;
}

void FuncionesVuzazir::MostrarError(int Numero, const QString& Titulo) {
  ServicioMensajes::MsgBox(CatalogoErroresVB::descripcion(Numero), vb::Exclamation, Titulo);
}
