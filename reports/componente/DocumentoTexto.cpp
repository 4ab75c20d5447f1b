#include "DocumentoTexto.h"

#include <algorithm>

namespace {

// Neither a receipt narrower than a till roll nor a page shorter than one
// line.
constexpr double kAnchoMinimo = 4535;
// The monospaced font's letters are a little wider than the printer's tenth
// of an inch (0.602 of its size against 0.6), and more so where the viewer
// draws them small: each line's box leaves them this much room, so the last
// column of a full line is never cut.
constexpr double kHolgura = 1.1;

bool enBlanco(const QStringList& pagina) {
  return std::all_of(pagina.begin(), pagina.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
}

}  // namespace

DocumentoReporte DocumentoTexto::Crear(const QList<QStringList>& paginas, const QString& nombre) {
  DocumentoReporte d;
  d.nombre = nombre;
  // The blank pages a form feed leaves after the last line are not shown.
  QList<QStringList> conTexto = paginas;
  while (conTexto.size() > 1 && enBlanco(conTexto.back())) conTexto.removeLast();
  qsizetype columnas = 0;
  qsizetype lineas = 1;
  for (const QStringList& p : conTexto) {
    lineas = std::max(lineas, p.size());
    for (const QString& l : p) columnas = std::max(columnas, l.size());
  }
  ConfiguracionPagina& pagina = d.pagina;
  pagina.margenIzquierdo = pagina.margenDerecho = pagina.margenSuperior = pagina.margenInferior = kMargen;
  pagina.ancho = std::max(kAnchoMinimo, static_cast<double>(columnas) * kAnchoCaracter * kHolgura + 2 * kMargen);
  pagina.alto = static_cast<double>(lineas) * kAltoLinea + 2 * kMargen;
  pagina.orientacion = pagina.ancho > pagina.alto ? 2 : 1;

  EstiloTexto estilo;
  estilo.familia = QStringLiteral("DejaVu Sans Mono");
  estilo.puntos = 10;
  estilo.ajustar = false;
  for (const QStringList& p : conTexto) {
    PaginaReporte pr;
    double y = kMargen;
    for (const QString& l : p) {
      if (!l.trimmed().isEmpty()) {
        ElementoPagina e;
        e.tipo = ElementoPagina::Tipo::Texto;
        e.caja = QRectF(kMargen, y, pagina.ancho - 2 * kMargen, kAltoLinea);
        e.texto = l;
        e.valor = l;
        e.estilo = estilo;
        e.control = QStringLiteral("Linea");
        e.seccion = QStringLiteral("Detail");
        e.tipoSeccion = QStringLiteral("Detail");
        pr.elementos << e;
      }
      y += kAltoLinea;
    }
    d.paginas << pr;
  }
  return d;
}
