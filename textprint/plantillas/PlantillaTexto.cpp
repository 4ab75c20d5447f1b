/*
 * Loads a print template from disk into the object's public fields. Leer fetches the bytes,
 * Analizar normalises them, cuts out the sections and has LeerAtributos read the detail tag, and
 * CargarPlantilla turns the outcome into message boxes. Analizar works on local copies and moves
 * them into the fields only after its last check, so a refused template changes nothing. The
 * offsets it uses refer to the normalised copy, not to the file.
 */
#include "plantillas/PlantillaTexto.h"

#include "CadenasImpTexto.h"
#include "archivos/FileTool.h"
#include "mensajes/ServicioMensajes.h"
#include "plantillas/NumerosPlantilla.h"
#include "plantillas/TextoSinCaso.h"
#include "texto/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {
QByteArrayView recortar(QByteArrayView t) {
  qsizetype i = 0, f = t.size();
  while (i < f && t[i] == ' ') ++i;
  while (f > i && t[f - 1] == ' ') --f;
  return t.sliced(i, f - i);
}

// Removes the blanks that stand right after `marca` (or, with blancosDetras
// false, right before it).
QByteArray quitarBlancosJunto(const QByteArray& t, QByteArrayView marca, bool blancosDetras) {
  QByteArray r;
  r.reserve(t.size());
  const qsizetype n = t.size();
  if (blancosDetras) {
    // "< " and "</ ": drop every blank right after the mark.
    qsizetype i = 0;
    while (i < n) {
      // Each mark is copied and the run of blanks behind it skipped, so "<  enc_i>" becomes
      // "<enc_i>".
      if (t.sliced(i).startsWith(marca)) {
        r.append(marca.data(), marca.size());
        i += marca.size();
        while (i < n && t[i] == ' ') ++i;
      } else {
        r.append(t[i++]);
      }
    }
  } else {
    // " >": drop every blank right before the mark.
    for (qsizetype i = 0; i < n; ++i) {
      // Only the first byte of the mark is compared in this direction, which suffices for ">". The
      // blanks were already copied, so they are taken back off r.
      if (t[i] == marca[0]) {
        while (!r.isEmpty() && r.back() == ' ') r.chop(1);
      }
      r.append(t[i]);
    }
  }
  return r;
}

// The content of a section as a half-open range of offsets, meaningful only when ok is set.
struct Hallazgo {
  bool ok = false;
  qsizetype inicioTexto = 0;
  qsizetype finTexto = 0;
};

Hallazgo buscarSeccion(const QByteArray& t, QByteArrayView nombre) {
  const QByteArray abre = "<" + QByteArray(nombre.data(), nombre.size()) + ">";
  const QByteArray cierra = "</" + QByteArray(nombre.data(), nombre.size()) + ">";
  const qsizetype a = TextoSinCaso::Buscar(t, abre, 0);
  const qsizetype c = TextoSinCaso::Buscar(t, cierra, 0);
  Hallazgo h;
  // A closing tag standing before the end of the opening one is refused; an empty section is
  // accepted. In "<enc_i>ab</enc_i>" a is 0 and c is 9, so the content is [7, 9).
  if (a < 0 || c < 0 || c < a + abre.size()) return h;
  h.ok = true;
  h.inicioTexto = a + abre.size();
  h.finTexto = c;
  return h;
}
}  // namespace

QByteArray PlantillaTexto::NormalizarPlantilla(QByteArray texto) {
  const QByteArrayView t = recortar(texto);
  QByteArray sinSaltos;
  sinSaltos.reserve(t.size());
  for (char c : t)
    if (c != '\n' && c != '\r') sinSaltos.append(c);
  // Line breaks are gone by now, so a tag split over two lines is whole again. The "</" pass must
  // come after the "<" pass: "< / enc_i>" first becomes "</ enc_i>" and only then "</enc_i>".
  QByteArray r = quitarBlancosJunto(sinSaltos, "<", true);
  r = quitarBlancosJunto(r, ">", false);
  return quitarBlancosJunto(r, "</", true);
}

bool PlantillaTexto::Analizar(const QByteArray& contenido) {
  const QByteArray t = NormalizarPlantilla(contenido);
  SeccionesPlantilla s;
  struct Parte {
    const char* nombre;
    QByteArray* destino;
  };
  const Parte partes[] = {{"enc_i", &s.EncabezadoInforme},
                          {"pie_i", &s.PieInforme},
                          {"enc_p", &s.EncabezadoPagina},
                          {"pie_p", &s.PiePagina}};
  for (const Parte& p : partes) {
    const Hallazgo h = buscarSeccion(t, p.nombre);
    if (!h.ok) return false;
    *p.destino = t.sliced(h.inicioTexto, h.finTexto - h.inicioTexto);
  }

  // The opening tag is searched without its ">" because attributes may follow the name. The 8
  // added below is the length of "<detalle", and the next ">" ends the attributes.
  const qsizetype a = TextoSinCaso::Buscar(t, "<detalle", 0);
  const qsizetype c = TextoSinCaso::Buscar(t, "</detalle>", 0);
  if (a < 0 || c < 0) return false;
  const qsizetype finNombre = a + 8;
  const qsizetype mayor = t.indexOf('>', finNombre);
  if (mayor < 0 || c < mayor + 1) return false;
  s.Detalle = t.sliced(mayor + 1, c - mayor - 1);

  QList<QPair<QString, QString>> lista;
  bool extendido = false;
  int columnas = 1;
  LeerAtributos(QByteArrayView(t).sliced(finNombre, mayor - finNombre), lista, extendido, columnas);

  // Nothing can be refused from here on, so the four fields change together.
  Secciones = std::move(s);
  AtributosDetalle = std::move(lista);
  ExtendidoVertical = extendido;
  Columnas = columnas;
  return true;
}

// Splits the attributes at blanks, so a name, its "=" and its value must be written without blanks
// between them. A missing or empty value becomes "1", which lets a bare "extendidovertical" switch
// the option on. A repeated name stays in the list each time, but its last value decides.
void PlantillaTexto::LeerAtributos(QByteArrayView atributos, QList<QPair<QString, QString>>& lista,
                                   bool& extendido, int& columnas) const {
  QByteArrayView resto = recortar(atributos);
  QByteArrayView valorExtendido = "0";
  QByteArrayView valorColumnas = "1";
  while (!resto.isEmpty()) {
    const qsizetype blanco = resto.indexOf(' ');
    const QByteArrayView uno = blanco < 0 ? resto : resto.first(blanco);
    resto = blanco < 0 ? QByteArrayView() : recortar(resto.sliced(blanco + 1));
    const qsizetype igual = uno.indexOf('=');
    const QByteArrayView nombre = recortar(igual < 0 ? uno : uno.first(igual));
    QByteArrayView valor = igual < 0 ? QByteArrayView() : recortar(uno.sliced(igual + 1));
    if (valor.isEmpty()) valor = "1";
    lista.append({Win1252::aTexto(nombre), Win1252::aTexto(valor)});
    if (TextoSinCaso::Iguales(nombre, "extendidovertical")) valorExtendido = valor;
    if (TextoSinCaso::Iguales(nombre, "columnas")) valorColumnas = valor;
  }
  // Only the exact text "1" switches this on; "01" does not.
  extendido = valorExtendido == QByteArrayView("1");
  columnas = 1;
  // Text that is no number leaves one column. Otherwise the sign is dropped and the result
  // clamped: "-3" gives 3, "2.5" gives 2, "0" gives 1 and "900" gives 255.
  if (NumerosPlantilla::EsNumerico(valorColumnas)) {
    const qint64 n = NumerosPlantilla::Redondear(std::fabs(NumerosPlantilla::Val(valorColumnas)));
    columnas = static_cast<int>(std::clamp<qint64>(n, 1, NumerosPlantilla::kMaximoColumnas));
  }
}

PlantillaTexto::Resultado PlantillaTexto::Leer(const QString& RutaArchivo) {
  QFile f(RutaArchivo);
  if (!f.open(QIODevice::ReadOnly)) return Resultado::NoLeida;
  // One byte more than a template may hold tells a long file from a full one.
  const QByteArray contenido = f.read(kMaximoBytes + 1);
  // A failed read also returns an empty array, so it is reported like an empty file.
  if (contenido.isEmpty() || contenido.size() > kMaximoBytes) return Resultado::NoLeida;
  return Analizar(contenido) ? Resultado::Cargada : Resultado::MalFormada;
}

bool PlantillaTexto::CargarPlantilla(const QString& RutaArchivo, bool AvisarError, bool cajas) {
  switch (Leer(RutaArchivo)) {
    case Resultado::Cargada:
      return true;
    case Resultado::NoLeida:
      if (AvisarError && cajas)
        // The template by its name: the folders are this computer's.
        ServicioMensajes::MsgBox(CadenasImpTexto::texto(501) + QStringLiteral("\n\n") + QFileInfo(RutaArchivo).fileName(),
                                 vb::Critical, FileTool::kProductoPredeterminado);
      return false;
    case Resultado::MalFormada:
      if (cajas)
        ServicioMensajes::MsgBox(CadenasImpTexto::texto(526), vb::Exclamation, FileTool::kProductoPredeterminado);
      return false;
  }
  return false;
}
