/*
 * Finds the text for an error number in two fixed tables and, failing those, in the C library.
 * textoModulo consults the Internet table alone, and only for a module recognised by its file
 * name. textoSistema tries the system table first and hands the numbers it lacks to textoErrno. An
 * empty result means "unknown" throughout, which is how a caller knows to try the next source. The
 * one shared state is the message locale, made on first use.
 */
#include "errores/TextosErrorSistema.h"

#include <QFileInfo>

#include <cstring>
#include <locale.h>

namespace {
// One table row; texto points to a literal, so a row owns nothing.
struct Texto {
  int numero;
  const char16_t* texto;
};

// Added only to a text that was found: added to a miss, it would make the result non-empty and
// stop the fallbacks.
const QString kFinDeLinea = QStringLiteral("\r\n");

// The system error numbers the programs pass.
constexpr Texto kSistema[] = {
    {0, u"La operación se completó correctamente."},
    {1, u"Función incorrecta."},
    {2, u"El sistema no puede encontrar el archivo especificado."},
    {3, u"El sistema no puede encontrar la ruta especificada."},
    {4, u"El sistema no puede abrir el archivo."},
    {5, u"Acceso denegado."},
    {6, u"Identificador no válido."},
    {8, u"No hay suficiente espacio de almacenamiento para procesar este comando."},
    {14, u"No hay suficiente espacio de almacenamiento para completar esta operación."},
    {15, u"El sistema no puede encontrar la unidad especificada."},
    {21, u"El dispositivo no está listo."},
    {32, u"El proceso no tiene acceso al archivo porque está siendo utilizado por otro proceso."},
    {33, u"El proceso no tiene acceso al archivo porque otro proceso tiene bloqueada una parte del archivo."},
    {80, u"El archivo existe."},
    {87, u"El parámetro no es correcto."},
    {112, u"No hay espacio suficiente en el disco."},
    {122, u"El área de datos transferida a una llamada del sistema es demasiado pequeña."},
    {123, u"La sintaxis del nombre del archivo, del directorio o de la etiqueta del volumen no es correcta."},
    {183, u"No se puede crear un archivo que ya existe."},
    {206, u"El nombre del archivo o la extensión es demasiado largo."},
    {740, u"La operación solicitada requiere elevación."},
    {1155, u"No hay ninguna aplicación asociada con el archivo especificado para esta operación."},
    {1223, u"El usuario ha cancelado la operación."},
    {1314, u"El cliente no dispone de un privilegio requerido."},
    {1326, u"El nombre de usuario o la contraseña no son correctos."},
    {1385, u"Error de inicio de sesión: no se ha concedido al usuario el tipo de inicio de sesión solicitado en este equipo."},
    {1400, u"Identificador de ventana no válido."},
};

// The Internet layer's own numbers ("wininet.dll").
constexpr Texto kInternet[] = {
    {12001, u"No se pueden asignar más identificadores de Internet."},
    {12002, u"Se agotó el tiempo de espera de la operación."},
    {12004, u"Se produjo un error interno."},
    {12005, u"La dirección URL no es válida."},
    {12006, u"No se reconoce el esquema de la dirección URL o no es compatible."},
    {12007, u"No se pudo resolver el nombre o la dirección del servidor."},
    {12013, u"El nombre de usuario no es correcto."},
    {12014, u"La contraseña no es correcta."},
    {12015, u"Error de inicio de sesión en el servidor."},
    {12017, u"Se canceló la operación."},
    {12029, u"No se pudo establecer una conexión con el servidor."},
    {12030, u"La conexión con el servidor terminó de forma anómala."},
    {12031, u"Se restableció la conexión con el servidor."},
    {12037, u"La fecha del certificado del servidor no es válida o ha caducado."},
    {12038, u"El nombre del certificado del servidor no es válido o no coincide."},
    {12044, u"El servidor solicita autenticación del cliente."},
    {12045, u"La entidad emisora del certificado no es válida o no es correcta."},
    {12152, u"El servidor devolvió una respuesta no válida o no reconocida."},
    {12157, u"Se produjo un error en el canal seguro."},
    {12175, u"Se produjo un error de seguridad."},
};

// N is deduced from the array, so a table can grow without a count to update. The scan is linear
// and the first row with the number wins.
template <std::size_t N>
QString buscar(const Texto (&tabla)[N], int e) {
  for (const Texto& t : tabla)
    if (t.numero == e) return QString::fromUtf16(t.texto) + kFinDeLinea;
  return QString();
}

// Compares the bare file name without regard to case: " /x/WinInet.DLL " is trimmed, cut to
// "WinInet.DLL", loses its last four characters and matches. The extension is optional.
bool esModuloInternet(const QString& modulo) {
  QString nombre = QFileInfo(modulo.trimmed()).fileName();
  if (nombre.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)) nombre.chop(4);
  return nombre.compare(QLatin1String("wininet"), Qt::CaseInsensitive) == 0;
}

// The C library's messages in Spanish when that locale is installed, the
// untranslated ones otherwise; always in UTF-8. Made once, kept for the
// process.
locale_t localeMensajes() {
  // A static local is initialised once even when several threads arrive together, and the locale
  // stays allocated because returned handles remain in use.
  static const locale_t loc = [] {
    for (const char* nombre : {"es_VE.UTF-8", "es_ES.UTF-8", "C.UTF-8"}) {
      // newlocale gives null for a locale that is not installed, which moves the loop on to the
      // next name.
      if (locale_t l = newlocale(LC_ALL_MASK, nombre, locale_t(nullptr))) return l;
    }
    return newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  }();
  return loc;
}
}  // namespace

QString TextosErrorSistema::textoModulo(int e, const QString& modulo) {
  if (esModuloInternet(modulo)) return buscar(kInternet, e);
  return QString();
}

QString TextosErrorSistema::textoSistema(int e) {
  // The table has to come first because the two numberings overlap: 5 is access denied here but an
  // input/output error as a Linux errno. A number missing from the table, such as 7, does get the
  // errno text.
  const QString t = buscar(kSistema, e);
  return t.isEmpty() ? textoErrno(e) : t;
}

// Zero is ruled out explicitly because the C library has a name for it too, although it is no
// error.
QString TextosErrorSistema::textoErrno(int e) {
  // strerrorname_np tells a number the C library knows from the "Unknown
  // error" text it makes up for any other one.
  if (e <= 0 || strerrorname_np(e) == nullptr) return QString();
  // Takes the locale as an argument, so the language of the messages does not depend on the
  // process's own locale, nor change it.
  const char* texto = strerror_l(e, localeMensajes());
  if (!texto || !*texto) return QString();
  return QString::fromUtf8(texto) + kFinDeLinea;
}
