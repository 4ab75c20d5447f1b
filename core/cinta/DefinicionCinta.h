#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

// What the main window's ribbon shows once the session's rules have been
// applied: plain data, so the rules can be checked without any window.

struct BotonCinta {
  qint32 comando = 0;      // also the permission number of the main module
  QString categoria;       // "VELMORA" (dispatcher) or "REPORTES" (report launcher)
  QString titulo;          // without "&"
  QString tooltip;
  QString descripcion;
  qint32 imagen = 0;       // picture number
  bool disponible = true;  // cleared when the user lacks the right
  bool separadorAntes = false;
};

struct GrupoCinta {
  qint32 id = 0;
  QString titulo;
  std::vector<BotonCinta> botones;
};

struct PestanaCinta {
  qint32 id = 0;
  QString titulo;
  std::vector<GrupoCinta> grupos;
};

// Backstage pages are told apart by these keys (the windows they host come
// from other parts of the program).
inline constexpr qint32 kPaginaSeguridad = 1;
inline constexpr qint32 kPaginaBaseDeDatos = 2;
inline constexpr qint32 kPaginaConexionVCloud = 3;
inline constexpr qint32 kPaginaOpciones = 4;

// Backstage commands: the dispatcher's numbers.
inline constexpr qint32 kComandoSeleccionarCompania = 73000000;
inline constexpr qint32 kComandoCerrarSesion = 72000000;
inline constexpr qint32 kComandoSalir = 71000000;

struct ElementoBackstage {
  enum class Tipo { Comando, Pagina };
  Tipo tipo = Tipo::Comando;
  qint32 id = 0;  // command number or page key
  QString titulo;
  bool disponible = true;
};

struct CintaCompleta {
  std::vector<PestanaCinta> pestanas;
  int seleccionada = 0;  // index of "Inventario"
  std::vector<ElementoBackstage> backstage;
  qint32 paginaInicial = kPaginaSeguridad;
  qint32 imagenSistema = 10;  // picture of the system button
};
