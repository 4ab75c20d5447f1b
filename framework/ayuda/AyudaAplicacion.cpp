/*
 * Keeps the help setting as one string and builds the shared HTMLHelp from it on first use. A new
 * setting drops the object, so the next Objeto call reads the new string; a reference from Objeto
 * must not be kept across that call or Liberar.
 */
#include "ayuda/AyudaAplicacion.h"

#include <memory>

#include "ayuda/AyudaContextual.h"
#include "ayuda/HTMLHelp.h"

namespace {
QString g_ajuste;
std::unique_ptr<HTMLHelp> g_objeto;

// A delivered program never runs inside the development environment.
constexpr bool kEnEntornoDesarrollo = false;
}  // namespace

const QString AyudaAplicacion::kArchivoAyudaPrograma = QStringLiteral("AyudaVelmora.chm::archivos_hh/Velmora.txt");

void AyudaAplicacion::EstablecerArchivoAyuda() {
  AyudaContextual::EstablecerAyudaHabilitada(!kEnEntornoDesarrollo);
  EstablecerArchivoAyuda(kArchivoAyudaPrograma);
}

QString AyudaAplicacion::ArchivoAyuda() { return g_ajuste; }

void AyudaAplicacion::EstablecerArchivoAyuda(const QString& ajuste) {
  g_ajuste = ajuste;
  g_objeto.reset();
}

HTMLHelp& AyudaAplicacion::Objeto() {
  if (!g_objeto) {
    g_objeto = std::make_unique<HTMLHelp>();
    // Part 1 is the text before "::", part 2 the text after it.
    g_objeto->setCHMFile(g_objeto->HHSetHelpFile(1, g_ajuste));
    g_objeto->setHHPopupFile(g_objeto->HHSetHelpFile(2, g_ajuste));
    g_objeto->setHHShowOnTop(true);
  }
  return *g_objeto;
}

void AyudaAplicacion::Liberar() { g_objeto.reset(); }
