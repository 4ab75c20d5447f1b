/*
 * Formats amounts into fixed-width printer fields, builds the text for a port that will not open,
 * and hands out or releases the controller a caller holds. Amount formatting has one path: Separar
 * splits the number, Armar fits and joins it, and the checked variants test the parts in between.
 * Two replaceable functions, kept behind one mutex, decide how the enabling option is read and how
 * a controller is made. The cheque window comes from the service registry.
 */
#include "entradas/basImpresoraFiscal.h"

#include <mutex>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "entradas/IVentanaChequeFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/clsOpcionManager.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"

namespace {

// Ids of the port message in the string table: the title, then the five paragraphs in the order
// they are joined. The Spanish texts beside their use carry the same placeholders.
constexpr int kCadenaTituloPuerto = 62200;
constexpr int kCadenaPuerto1 = 62201;
constexpr int kCadenaPuerto2 = 62202;
constexpr int kCadenaPuerto3 = 62203;
constexpr int kCadenaPuerto4 = 62204;
constexpr int kCadenaPuerto5 = 62205;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

// Either function may be empty; OpcionHabilitada and NuevaInstancia then take their default route.
// `m` guards both.
struct Seams {
  std::mutex m;
  std::function<std::optional<qint32>()> lectorOpcion;
  std::function<basImpresoraFiscal::Instancia()> fabrica;
};

// A function-local static is built on first use, so a setter called during another file's static
// initialisation still finds it ready.
Seams& seams() {
  static Seams s;
  return s;
}

// Nothing comes back when there is no application or no option manager yet; the caller counts that
// as not enabled.
std::optional<qint32> OpcionHabilitada() {
  std::function<std::optional<qint32>()> lector;
  {
    // The function is copied under the lock and called after it is released. The mutex is not
    // recursive, so a reader that called EstablecerLectorOpcion would otherwise deadlock.
    std::lock_guard<std::mutex> l(seams().m);
    lector = seams().lectorOpcion;
  }
  if (lector) return lector();
  Aplicacion* app = AplicacionActual::get();
  if (!app || !app->clsOpcionManager()) return std::nullopt;
  return app->clsOpcionManager()->NumeroOpcion(eImpresoraFiscalHabilitada, true);
}

basImpresoraFiscal::Instancia NuevaInstancia() {
  std::function<basImpresoraFiscal::Instancia()> fabrica;
  {
    // Copied and then called outside the lock, as in OpcionHabilitada; building a controller can
    // also take time.
    std::lock_guard<std::mutex> l(seams().m);
    fabrica = seams().fabrica;
  }
  if (fabrica) return fabrica();
  return std::make_unique<ControladorImpresoraFiscal>();
}

Monto RedondearMoneda(const Monto& m) {
  if (auto monedas = RegistroServicios::instalado<IDatosMonedas>()) return monedas->RedondearDecimales(m);
  return m.redondear(2);
}

// The integer and decimal parts of the field; `entero` is the integer part
// as written, before it is fitted to the width.
struct Partes {
  QString entero;
  // Already padded or cut to the requested number of digits, so Armar appends it as it is.
  QString decimal;
  // Room left for integer digits, never negative. Separar only records it; Armar or the checked
  // call applies it.
  qint32 anchoEntero = 0;
};

// Rounding comes before the split because it can add an integer digit: 999.999 rounded to two
// decimals is 1000, which needs four places, not three.
Partes Separar(const Monto& monto, qint32 ancho, qint32 decimales, bool redondear, bool anchoIncluyeDecimales) {
  Partes p;
  // Both clamps matter because left() and right() return the whole string for a negative count. A
  // width of 8 that includes 2 decimals leaves 6 integer places.
  const qint32 dec = qMax(decimales, 0);
  p.anchoEntero = qMax(anchoIncluyeDecimales ? ancho - dec : ancho, 0);
  const Monto m = redondear ? RedondearMoneda(monto) : monto;
  // Plain text, no grouping, only the significant decimals; the separator
  // is the one this text is written with.
  const QString texto = m.toString();
  const qsizetype punto = texto.indexOf(QLatin1Char('.'));
  if (punto < 0) {
    p.entero = texto;
    p.decimal = QString(dec, QLatin1Char('0'));
  } else {
    p.entero = texto.left(punto);
    // Zeros are appended first, then the text is cut: with two decimals, "5" becomes "500" and
    // then "50", while "129" becomes "12" without rounding.
    p.decimal = (texto.mid(punto + 1) + QString(dec, QLatin1Char('0'))).left(dec);
  }
  p.entero = p.entero.trimmed();
  return p;
}

// Puts a full width of zeros in front and keeps the rightmost digits. With width 5, "42" gives
// "00042" and "123456" gives "23456", losing the leading digit. With soloRecortar the integer part
// is neither padded nor cut.
QString Armar(const Partes& p, bool soloRecortar, const QString& separador) {
  const QString entero =
      soloRecortar ? p.entero : (QString(p.anchoEntero, QLatin1Char('0')) + p.entero).right(p.anchoEntero);
  return entero + separador + p.decimal;
}

}  // namespace

// 1234.5 with width 8, two decimals and "," as separator gives "00001234,50".
QString basImpresoraFiscal::FormatearMonto(const Monto& monto, qint32 ancho, qint32 decimales, bool soloRecortar,
                                           bool redondear, bool anchoIncluyeDecimales, const QString& separador) {
  return Armar(Separar(monto, ancho, decimales, redondear, anchoIncluyeDecimales), soloRecortar, separador);
}

// Here the width is that of the whole field: 1234.5 with width 8 and two decimals gives
// "00123450".
QString basImpresoraFiscal::FormatearMontoSinSeparador(const Monto& monto, qint32 ancho, qint32 decimales,
                                                       bool soloRecortar, bool redondear) {
  return FormatearMonto(monto, ancho, decimales, soloRecortar, redondear, true, QString());
}

std::optional<QString> basImpresoraFiscal::FormatearMontoComprobado(const Monto& monto, qint32 ancho, qint32 decimales,
                                                                    bool soloRecortar, bool redondear,
                                                                    bool anchoIncluyeDecimales,
                                                                    const QString& separador) {
  // Refused before the split, since a minus sign would be counted and padded as if it were a
  // digit.
  if (monto.esNegativo()) return std::nullopt;
  Partes p;
  try {
    p = Separar(monto, ancho, decimales, redondear, anchoIncluyeDecimales);
  } catch (const std::exception&) {
    return std::nullopt;  // the rounded amount does not fit
  }
  // Measured after rounding. 12345 in a width of 6 with 2 included decimals has 4 integer places,
  // so it is refused; the unchecked call would print "234500". With soloRecortar the width is not
  // tested, because nothing is cut.
  if (!soloRecortar && p.entero.size() > p.anchoEntero) return std::nullopt;
  return Armar(p, soloRecortar, separador);
}

std::optional<QString> basImpresoraFiscal::FormatearMontoSinSeparadorComprobado(const Monto& monto, qint32 ancho,
                                                                                qint32 decimales, bool soloRecortar,
                                                                                bool redondear) {
  return FormatearMontoComprobado(monto, ancho, decimales, soloRecortar, redondear, true, QString());
}

QString basImpresoraFiscal::TituloPuertoNoDisponible(const QString& puerto) {
  return Cadena(kCadenaTituloPuerto, "Impresora fiscal: Puerto %1 no disponible.").arg(puerto);
}

// Where port and product are both inserted, a single arg() call replaces them in one pass, so a
// percent sign in the port name is not taken for a placeholder. In the last paragraph %1 is the
// product, not the port.
QString basImpresoraFiscal::TextoPuertoNoDisponible(const QString& puerto) {
  const QString p = Seguridad::NombreProducto();
  const QString parrafo = QStringLiteral("\r\n\r\n");
  return Cadena(kCadenaPuerto1,
                "No se puede abrir el puerto %1 asignado según %2 a la impresora fiscal. Verifique lo siguiente:")
             .arg(puerto, p) +
         parrafo +
         Cadena(kCadenaPuerto2,
                "Que el puerto %1 exista en este equipo y que el usuario tenga permiso para usarlo "
                "(por ejemplo, que pertenezca al grupo \"dialout\")")
             .arg(puerto) +
         parrafo +
         Cadena(kCadenaPuerto3,
                "Que el puerto %1 no esté siendo utilizado en este momento por otro tipo de software "
                "(Incluyendo otra copia abierta de %2)")
             .arg(puerto, p) +
         parrafo +
         Cadena(kCadenaPuerto4,
                "Si el puerto %1 lo está proporcionando un adaptador USB-Serial, asegúrese de que esté conectado "
                "a la misma salida USB que se empleó durante la instalación de dicho convertidor. Si lo conecta en "
                "una salida USB diferente, puede generar un nombre de puerto diferente a %1")
             .arg(puerto) +
         parrafo +
         Cadena(kCadenaPuerto5,
                "Asumiendo los puntos anteriores como descartados: Si este mensaje aparece siempre al iniciar %1 "
                "verifique con el personal técnico que la configuración de la gaveta electrónica o visor de monto "
                "sea la correcta")
             .arg(p) +
         parrafo;
}

int basImpresoraFiscal::MensajePuertoNoDisponible(const QString& puerto) {
  const int r = ServicioMensajes::MsgBox(TextoPuertoNoDisponible(puerto), vb::RetryCancel | vb::Exclamation,
                                         TituloPuertoNoDisponible(puerto));
  // Whatever is not Retry counts as Cancel, so callers have two answers to handle.
  return r == vb::Retry ? vb::Retry : vb::Cancel;
}

// Builds the port name from the number, 3 giving "COM3", and asks through the text overload.
int basImpresoraFiscal::MensajePuertoNoDisponible(qint32 numeroPuerto) {
  return MensajePuertoNoDisponible(QStringLiteral("COM") + QString::number(numeroPuerto));
}

// A missing option counts as 0. With soloPrueba the result can be true while `instancia` is still
// empty, so true alone does not allow dereferencing it.
bool basImpresoraFiscal::ImpresoraFiscalHabilitada(Instancia& instancia, bool soloPrueba) {
  if (OpcionHabilitada().value_or(0) != 1) return false;
  if (!soloPrueba && !instancia) instancia = NuevaInstancia();
  return true;
}

// Calling it again on an empty variable does nothing.
void basImpresoraFiscal::LiberarImpresoraFiscal(Instancia& instancia) {
  if (!instancia) return;
  try {
    instancia.reset();
  } catch (...) {
    // Releasing never fails the caller.
  }
  instancia = nullptr;
}

// Without a factory, a window or a successful preparation it returns early with `micr` untouched.
// The text is read while the window object still exists, as it is destroyed on return.
void basImpresoraFiscal::LeerMICRCheque(QObject* propietario, const Monto& monto, QString& micr) {
  auto fabrica = RegistroServicios::instalado<IFabricaVentanaChequeFiscal>();
  if (!fabrica) return;
  std::unique_ptr<IVentanaChequeFiscal> ventana = fabrica->Crear();
  if (!ventana || !ventana->Local_PrepararForm(monto)) return;
  ventana->MostrarModal(propietario);
  if (ventana->SeAcepto()) micr = ventana->MICRObtenido();
}

// Replaces the reader for later calls; an empty function brings back the application's options.
void basImpresoraFiscal::EstablecerLectorOpcion(std::function<std::optional<qint32>()> lector) {
  std::lock_guard<std::mutex> l(seams().m);
  seams().lectorOpcion = std::move(lector);
}

// Affects only controllers made afterwards; an empty function brings back the default controller.
void basImpresoraFiscal::EstablecerFabrica(std::function<Instancia()> fabrica) {
  std::lock_guard<std::mutex> l(seams().m);
  seams().fabrica = std::move(fabrica);
}
