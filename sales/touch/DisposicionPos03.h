#pragma once
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class clsDB;

// Where the touch sale window puts its panels and its item buttons. All
// sizes are twips, as the window has always been laid out; the window
// turns them into pixels only when it moves its widgets. Nothing here
// touches a widget: the window hands in the sizes it has and takes back
// the rectangles.
class DisposicionPos03 {
 public:
  // The smallest window the layout still fits into.
  static constexpr int kAnchoMinimo = 9405;
  static constexpr int kAltoMinimo = 6435;
  // The smallest item button, and the font a size out of range falls back to.
  static constexpr int kAnchoBotonMinimo = 1800;
  static constexpr int kAltoBotonMinimo = 1500;
  static constexpr int kFuenteMinima = 8;
  static constexpr int kFuenteMaxima = 100;
  static constexpr int kFuentePredeterminada = 9;
  // Margins between the window's edge and its panels, and between panels.
  static constexpr int kMargen = 180;
  static constexpr int kSeparacion = 120;
  static constexpr int kSeparacionBotones = 60;
  // The database variables of the panel's buttons.
  static QString VariableAncho() { return QStringLiteral("MBX"); }
  static QString VariableAlto() { return QStringLiteral("MBY"); }
  static QString VariableFuente() { return QStringLiteral("MBT"); }
  static QString VariableColumnas() { return QStringLiteral("MBC"); }

  // The item buttons' measures: width and height in twips, the font in
  // points, and the most buttons in one row (0: as many as fit).
  struct Medidas {
    int AnchoBoton = kAnchoBotonMinimo;
    int AltoBoton = kAltoBotonMinimo;
    int FuenteBoton = kFuentePredeterminada;
    int MaxColumnas = 0;
  };
  // The measures from the variables as stored (pixels for the sizes; a
  // missing variable counts as 0), raised to the smallest button and with
  // a font out of range replaced.
  static Medidas Normalizar(std::optional<qint32> anchoPx, std::optional<qint32> altoPx,
                            std::optional<qint32> fuente, std::optional<qint32> columnas, int twipsPorPixel);
  // The same, read from the database's variables.
  static Medidas Leer(clsDB& db, int twipsPorPixel);

  // ---- the grid of item buttons
  struct Cuadricula {
    // One rectangle per button placed, in index order (the buttons after
    // the last one are hidden).
    std::vector<QRect> Botones;
    // Index of the last button placed; -1 when not even one row fits.
    int UltimoBotonVisible = -1;
    // Buttons in the first row and complete rows.
    int Columnas = 0;
    int Filas = 0;
  };
  // Lays the buttons out from the panel's top-left corner, without gaps,
  // row after row, until a further row would not fit. Only complete rows
  // are shown, so the page always holds Columnas * Filas buttons.
  static Cuadricula Colocar(int anchoPanel, int altoPanel, const Medidas& m);
  // How many columns and rows the panel holds; a resize re-lays the
  // buttons out only when this changes.
  static bool CuadriculaCambiada(int anchoPanel, int altoPanel, const Medidas& m, int columnas, int filas);

  // ---- the window's panels
  struct Entrada {
    int Ancho = 0;  // usable area of the window
    int Alto = 0;
    bool MostrarCodigo = false;  // the code strip under the panel is shown
    int AltoCodigo = 0;
    int AltoCategoria = 0;  // the folder caption over the panel
    bool MostrarCuenta = false;  // account mode with an action shown
    int AnchoCuenta = 0;
    int AnchoRenglones = 0;  // the sale panel at the right keeps its width
    int AltoManejoRenglones = 0;
    int AnchoManejoRenglones = 0;
  };
  struct Paneles {
    QRect Productos;
    QRect Categoria;
    QRect Codigo;
    QRect Renglones;
    QRect Cuenta;  // empty when not shown
    // Inside the sale panel: the action strip and the line tools.
    QRect Franja;
    QRect ManejoRenglones;
    // Height of the line list inside the sale panel.
    int AltoLista = 0;
  };
  // The size the window is kept at (never below the smallest).
  static QSize TamanoMinimo(int ancho, int alto);
  static Paneles DisponerPaneles(const Entrada& e);
};
