/*
 * Turns the Conteos section of a count file into calls on a listener, one a line. Seccion finds
 * the node and warns the user when there is nothing to read; LeerRenglones walks it, reads a
 * line's five elements before handing it over and stops at the first line that fails. LeerCuenta
 * works on the decimal text, so no binary floating point takes part in the rounding. error_ holds
 * the reason for an unreadable line, while a refusal by the listener leaves it empty.
 */
#include "sincronizacion/LectorConteoArticulos.h"

#include <limits>

#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/IOyenteConteo.h"
#include "sincronizacion/clsDatosTransporteXML.h"

const QString LectorConteoArticulos::kTextoVacio = QStringLiteral("El archivo de transporte está vacío");
const QString LectorConteoArticulos::kTextoSinElementos =
    QStringLiteral("El archivo de transporte no contiene elementos");

namespace {

// Joins the text and CDATA of the node and of the elements nested in it, in document order, so a
// value split over several nodes comes out whole.
QString textoDe(pugi::xml_node n) {
  QByteArray t;
  for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling()) {
    if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata)
      t += h.value();
    else if (h.type() == pugi::node_element)
      t += textoDe(h).toUtf8();
  }
  return QString::fromUtf8(t);
}

// Comments and other non-element nodes do not count; LeerRenglones skips the same ones, so a full
// reading ends at this number.
qint32 lineas(pugi::xml_node conteos) {
  qint32 n = 0;
  for (pugi::xml_node h = conteos.first_child(); h; h = h.next_sibling())
    if (h.type() == pugi::node_element) ++n;
  return n;
}

}  // namespace

std::optional<qint32> LectorConteoArticulos::LeerCuenta(const QString& texto) {
  const QString t = texto.trimmed();
  qsizetype i = 0;
  bool negativo = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negativo = t[i++] == u'-';
  qint64 entero = 0;
  qsizetype digitos = 0;
  // isDigit also accepts digits of other scripts, for which subtracting '0' gives no digit value;
  // hence the ASCII bound.
  for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digitos) {
    entero = entero * 10 + (t[i].unicode() - u'0');
    // Stops a long run of digits before it overflows 64 bits. 2147483648 still passes, since it is
    // valid with a minus sign; the last range check decides.
    if (entero > std::numeric_limits<qint32>::max() + 1LL) return std::nullopt;
  }
  QString fraccion;
  if (i < t.size() && t[i] == u'.') {
    for (++i; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) fraccion += t[i];
    if (fraccion.isEmpty()) return std::nullopt;
  }
  if (i != t.size() || digitos == 0) return std::nullopt;
  // Half to even on the exact decimal text: above one half up, below down,
  // exactly one half to the even neighbour.
  if (!fraccion.isEmpty()) {
    // 2.5 stays 2, 3.5 gives 4, 2.51 gives 3, and -2.5 gives -2 because the sign is applied
    // afterwards.
    const QChar primero = fraccion[0];
    bool restoNoCero = false;
    for (qsizetype k = 1; k < fraccion.size(); ++k)
      if (fraccion[k] != u'0') restoNoCero = true;
    if (primero > u'5' || (primero == u'5' && (restoNoCero || entero % 2 == 1))) ++entero;
  }
  const qint64 valor = negativo ? -entero : entero;
  // Checked after the rounding: 2147483647.5 becomes 2147483648 and is refused.
  if (valor > std::numeric_limits<qint32>::max() || valor < std::numeric_limits<qint32>::min())
    return std::nullopt;
  return static_cast<qint32>(valor);
}

pugi::xml_node LectorConteoArticulos::Seccion(const clsDatosTransporteXML& archivo) {
  const pugi::xml_node conteos = archivo.SeleccionarNodoContenido(kSeccion);
  if (!conteos) {
    ServicioMensajes::MsgBox(kTextoVacio, vb::Exclamation, Seguridad::NombreProducto());
    return {};
  }
  if (lineas(conteos) == 0) {
    ServicioMensajes::MsgBox(kTextoSinElementos, vb::Exclamation, Seguridad::NombreProducto());
    return {};
  }
  return conteos;
}

bool LectorConteoArticulos::LeerRenglones(pugi::xml_node conteos, IOyenteConteo& oyente) {
  error_.clear();
  const qint32 numero = lineas(conteos);
  bool exito = true;
  oyente.Iniciado();
  if (avisos_.barra) avisos_.barra(1, numero);
  qint32 actual = 0;
  for (pugi::xml_node r = conteos.first_child(); r; r = r.next_sibling()) {
    if (r.type() != pugi::node_element) continue;
    bool todoOK = true;
    // The line's elements, in this order; the first one missing or a count
    // that is no whole number ends the reading.
    QString valores[4];
    const char* nombres[4] = {"Item", "Deposito", "Area", "Unidad"};
    QString falta;
    for (int k = 0; k < 4 && falta.isEmpty(); ++k) {
      const pugi::xml_node e = r.child(nombres[k]);
      if (!e)
        falta = QString::fromLatin1(nombres[k]);
      else
        valores[k] = textoDe(e).trimmed();
    }
    std::optional<qint32> cuenta;
    if (falta.isEmpty()) {
      const pugi::xml_node e = r.child("Cuenta");
      if (!e)
        falta = QStringLiteral("Cuenta");
      else if (!(cuenta = LeerCuenta(textoDe(e))))
        error_ = QStringLiteral("La cuenta del renglón ") + QString::number(actual + 1) +
                 QStringLiteral(" no es un número entero válido: \"") + textoDe(e).trimmed() + u'"';
    }
    if (!falta.isEmpty())
      error_ = QStringLiteral("Al renglón ") + QString::number(actual + 1) + QStringLiteral(" le falta el elemento ") +
               falta + u'.';
    if (!error_.isEmpty()) {
      log(error_);
      logOK(false);
      exito = false;
      break;
    }
    // Moves only once the line proved readable, which is why the messages above name actual + 1.
    ++actual;
    log(QStringLiteral("Leyendo: ") + valores[0] + QStringLiteral(", ") + valores[1]);
    if (avisos_.avanzar) avisos_.avanzar(actual);
    Monto m(*cuenta);
    // Copies, because Progreso takes them by reference: a listener that changes them does not
    // disturb the loop's count.
    qint32 total = numero;
    qint32 renglon = actual;
    oyente.Progreso(total, renglon, valores[0], valores[1], valores[2], valores[3], m, todoOK);
    logOK(todoOK);
    if (!todoOK) {
      exito = false;
      break;
    }
  }
  if (avisos_.barra) avisos_.barra(1, 100);
  // Another copy: what the listener writes here does not alter the result returned.
  bool conExito = exito;
  oyente.Finalizado(conExito);
  return exito;
}
