#pragma once
#include <QMargins>
#include <QList>
#include <QtCore/qnamespace.h>
#include <QString>
#include <QVariant>

#include "diseno/ClavesDiseno.h"
#include "diseno/DisenoLista.h"
#include "diseno/DisenoVentana.h"
#include "numeros/Monto.h"

class QAbstractItemView;
class QHeaderView;
class QObject;
class QWidget;
class TablaCadenas;

// The small services every window uses: its layout and its lists' layouts
// kept per workstation, its texts from the string table, anchoring controls
// to the edges of its usable area, fitting list columns, money cells, its
// caption-bar height and maximising over the work area. Lengths are pixels.
//
// A window's, control's or list's Tag is its dynamic property "Tag" (a
// number or a text); a list's column header keeps its own Tag in the header
// data role kRolTagColumna. A window whose dynamic property "BorderStyle"
// is set tells its border style by the old codes (2 or 5 sizable); without
// it, a window is sizable unless its size is fixed.
//
// Windows seldom call the layout members one by one: MemoriaVentana does it
// from the window's own show and hide.
class ZelC_ConfiguracionesVentana {
 public:
  static constexpr const char* kPropiedadTag = "Tag";
  static constexpr const char* kPropiedadEstiloBorde = "BorderStyle";
  static constexpr int kRolTagColumna = Qt::UserRole + 0x5440;

  static QString Tag(const QObject* objeto);
  static bool EsRedimensionable(const QWidget* ventana);
  static DisenoVentana DisenoActual(const QWidget* ventana);
  static DisenoLista DisenoActual(const QAbstractItemView* lista);
  // The column headers of a list (a tree or table view); null for a list
  // without columns.
  static QHeaderView* Encabezado(const QAbstractItemView* lista);

  // --- Layouts.
  static void GuardarVentana(QWidget* ventana, const QString& modulo = ClavesDiseno::kModuloPrincipal);
  // Restores the stored layout or centres the window (the flag is kept for
  // the callers and has no effect).
  static void CargarVentana(QWidget* ventana, bool = true, const QString& modulo = ClavesDiseno::kModuloPrincipal);
  // The window's frame around its contents: its own once the window system
  // has framed it, else that of a framed window of the program in normal
  // state (its owner's first), else none. A window placed while it is being shown is framed
  // only afterwards, and the stored place is that of its frame.
  static QMargins MargenesMarco(const QWidget* ventana);
  // The window's own frame, none while the window system has not framed it.
  static QMargins MargenesPropios(const QWidget* ventana);
  static void GuardarListView(QAbstractItemView* lista, const QString& sufijo = QString(), bool touch = false,
                              const QString& modulo = ClavesDiseno::kModuloPrincipal);
  // True when a complete stored layout was applied; otherwise the columns
  // are fitted to their content and the caller applies its own defaults.
  static bool CargarListView(QAbstractItemView* lista, const QString& sufijo = QString(), bool touch = false,
                             const QString& modulo = ClavesDiseno::kModuloPrincipal);

  // --- Texts of the window, its controls, menus and column headers, each
  // by its Tag from the program's string table (or the one given). A tag
  // that is empty, not a number or has no entry leaves that text alone.
  static void CargarTextosRecursos(QWidget* ventana);
  static void CargarTextosRecursos(QWidget* ventana, const TablaCadenas& tabla);

  // --- Usable area and anchoring (see AnclajeControles).
  static void AreaUtilForm(const QWidget* ventana, int& W, int& H);
  static void AnclarDerecha(int W, QWidget* c);
  static void AnclarInferior(int H, QWidget* c);
  static void AnclarInferiorIzquierda(int H, QWidget* c);
  static void AnclarInferiorDerecha(int W, int H, QWidget* c, const QWidget* barra = nullptr);
  static void AnclarAncho(int W, QWidget* c);
  static void UbicarIzquierdaDe(const QWidget* referencia, QWidget* c, int separacion);

  // Every column to its content, and to its header's text too with usarEncabezado.
  static void AutoAjustarColumnas(QAbstractItemView* lista, bool usarEncabezado);
  // See FormatoCeldaMonto.
  static QString FormatoCampoMonedaTotal(const QVariant& campo, bool porcentaje, Monto& monto, Monto& total,
                                         bool blancoSiCero = false);

  // Height of the caption bar; borde receives the width of the side border.
  static int AlturaTituloForm(const QWidget* ventana, int& borde);
  // The normal placement spans the work area of the window's screen, and
  // the window is maximised.
  static void MaximizarAreaTrabajo(QWidget* ventana);
};
