#pragma once
#include <QString>

#include <functional>

// The look of the desktop the program runs on: control styles and the
// background picture of a dedicated station.
class ZelC_TemasWindows {
 public:
  // Qt draws the controls in the desktop's style by itself, so there is
  // nothing to start; kept so start-up keeps its first step. Always true.
  static bool InicializarEstilosVisuales();

  // Remembers a BMP background in the user's desktop settings ("Control
  // Panel\Desktop": Wallpaper, WallpaperStyle "2" stretched, TileWallpaper
  // "0"); a failed write is ignored.
  static void EscribirFondoRegistro(const QString& ruta);

  // Shows the picture as the full-screen background: by the background
  // program "Zel_Fondo" of the program folder, started with the picture's
  // absolute path as its only argument; when that program is not installed,
  // by the in-process background window the interface layer registered.
  // A BMP picture is remembered first (EscribirFondoRegistro). Errors are
  // ignored. `carpetaPrograma` empty means the running program's folder; a
  // relative picture path is taken from there.
  static void EstablecerImagenFondo(const QString& ruta, const QString& carpetaPrograma = QString());

  // The background window inside the program, used when "Zel_Fondo" is
  // missing; empty for none. True when it showed the picture.
  using FondoEnProceso = std::function<bool(const QString& ruta)>;
  static void EstablecerFondoEnProceso(FondoEnProceso fondo);

  static QString ProgramaFondo(const QString& carpetaPrograma = QString());
};
