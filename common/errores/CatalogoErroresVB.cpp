/*
 * Gives the Spanish description of a Visual Basic error number from a constant table searched by
 * halves. Both conocido and descripcion go through buscar, so they agree on which numbers are in
 * the table, and both treat 0 as the absence of an error. A number outside the table still gets a
 * generic text, so a caller that has to tell the two apart must ask conocido. Nothing here changes
 * at run time, so calls from several threads need no lock.
 */
#include "errores/CatalogoErroresVB.h"

#include <algorithm>
#include <iterator>

namespace {
// One row of the table. The text is a UTF-16 literal ending in a null, so it needs no conversion
// from the source's encoding and no stored length, and the whole table can be built at compile
// time.
struct Descripcion {
  int numero;
  const char16_t* texto;
};

// Sorted by number.
constexpr Descripcion kDescripciones[] = {
    {3, u"Return sin GoSub"},
    {5, u"Llamada a procedimiento o argumento no válidos"},
    {6, u"Desbordamiento"},
    {7, u"Memoria insuficiente"},
    {9, u"El subíndice está fuera del intervalo"},
    {10, u"Esta matriz es fija o está temporalmente bloqueada"},
    {11, u"División por cero"},
    {13, u"No coinciden los tipos"},
    {14, u"Espacio de cadena insuficiente"},
    {16, u"Expresión demasiado compleja"},
    {17, u"No se puede realizar la operación requerida"},
    {18, u"Se ha producido una interrupción por parte del usuario"},
    {20, u"Reanudar sin error"},
    {28, u"Espacio de pila insuficiente"},
    {35, u"No se ha definido Sub o Function"},
    {47, u"Demasiados clientes de aplicaciones DLL"},
    {48, u"Error al cargar la DLL"},
    {49, u"Convención de llamadas a DLL incorrecta"},
    {51, u"Error interno"},
    {52, u"Nombre o número de archivo incorrecto"},
    {53, u"No se ha encontrado el archivo"},
    {54, u"Modo de archivo incorrecto"},
    {55, u"El archivo ya está abierto"},
    {57, u"Error de E/S en dispositivo"},
    {58, u"El archivo ya existe"},
    {59, u"Longitud de registro incorrecta"},
    {61, u"Disco lleno"},
    {62, u"La entrada sobrepasa el final del archivo"},
    {63, u"Número de registro incorrecto"},
    {67, u"Demasiados archivos"},
    {68, u"Dispositivo no disponible"},
    {70, u"Permiso denegado"},
    {71, u"El disco no está listo"},
    {74, u"No se puede cambiar el nombre con una unidad de disco diferente"},
    {75, u"Error de acceso a la ruta o al archivo"},
    {76, u"No se ha encontrado la ruta de acceso"},
    {91, u"Variable de objeto o bloque With no establecido"},
    {92, u"Bucle For no inicializado"},
    {93, u"Modelo de cadena no válido"},
    {94, u"Uso no válido de Null"},
    {321, u"Formato de archivo no válido"},
    {322, u"No se puede crear el archivo temporal necesario"},
    {380, u"Valor de propiedad no válido"},
    {381, u"Índice de matriz de propiedades no válido"},
    {382, u"La propiedad Set no se puede ejecutar en tiempo de ejecución"},
    {383, u"La propiedad Set no se puede utilizar con una propiedad de sólo lectura"},
    {385, u"Se necesita un índice de matriz de propiedades"},
    {387, u"No se permite la propiedad Set"},
    {393, u"La propiedad Get no se puede ejecutar en tiempo de ejecución"},
    {394, u"La propiedad Get no se puede ejecutar en propiedades de sólo escritura"},
    {400, u"El formulario ya se mostró; no se puede mostrar de forma modal"},
    {402, u"Se debe cerrar o esconder primero el formulario modal superior"},
    {422, u"No se ha encontrado la propiedad"},
    {423, u"No se ha encontrado la propiedad o el método"},
    {424, u"Se requiere un objeto"},
    {429, u"El componente ActiveX no puede crear el objeto"},
    {430, u"La clase no admite Automatización o la interfaz esperada"},
    {438, u"El objeto no admite esta propiedad o método"},
    {440, u"Error de automatización"},
    {445, u"El objeto no admite esta acción"},
    {446, u"El objeto no admite argumentos con nombre"},
    {447, u"El objeto no admite la configuración regional actual"},
    {448, u"No se ha encontrado el argumento con nombre"},
    {449, u"El argumento no es opcional"},
    {450, u"Número de argumentos incorrecto o asignación de propiedad no válida"},
    {451, u"El procedimiento Property Let no está definido y el procedimiento Property Get no devolvió un objeto"},
    {452, u"Ordinal no válido"},
    {453, u"No se ha encontrado la función DLL especificada"},
    {457, u"Esta clave ya está asociada con un elemento de esta colección"},
    {458, u"La variable utiliza un tipo de automatización no admitido en Visual Basic"},
    {461, u"No se ha encontrado el método o el miembro de datos"},
    {462, u"El equipo servidor remoto no existe o no está disponible"},
    {463, u"La clase no está registrada en el equipo local"},
    {481, u"Imagen no válida"},
    {482, u"Error de impresora"},
    {3021, u"BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro actual."},
    {3265, u"No se encontró el elemento en la colección correspondiente al nombre o al ordinal solicitado."},
    {3704, u"No se permite realizar esta operación si el objeto está cerrado."},
    {3709, u"No se puede utilizar la conexión para realizar esta operación. Está cerrada o no es válida en este contexto."},
    {32755, u"Se ha seleccionado Cancelar."},
};

// The search relies on ascending numbers: a row added out of order could go unfound and hide
// others too. Each number should appear once, since lower_bound stops at the first match and a
// second row would never be reached. The pointer returned leads into the constant table, so it
// stays valid for the life of the program and must not be freed.
const Descripcion* buscar(int numero) {
  const auto* fin = std::end(kDescripciones);
  const auto* it = std::lower_bound(std::begin(kDescripciones), fin, numero,
                                    [](const Descripcion& d, int n) { return d.numero < n; });
  // lower_bound gives the first number not below the one sought, which need not be equal: 12 lands
  // on the row for 13 and yields null. Above 32755 it gives the end, which must be ruled out
  // before the row is read.
  return (it != fin && it->numero == numero) ? it : nullptr;
}
}  // namespace

// 0 is accepted apart because it has no row, although its description is empty.
bool CatalogoErroresVB::conocido(int numero) { return numero == 0 || buscar(numero) != nullptr; }

QString CatalogoErroresVB::descripcionGenerica() {
  return QStringLiteral("Error definido por la aplicación o por el objeto");
}

QString CatalogoErroresVB::descripcion(int numero) {
  if (numero == 0) return QString();
  // Without a length, fromUtf16 reads up to the closing null and copies the text, so the result
  // does not depend on the table. For example, 11 gives "División por cero", while 12, which has
  // no row, goes on to the generic text.
  if (const Descripcion* d = buscar(numero)) return QString::fromUtf16(d->texto);
  return descripcionGenerica();
}
