#pragma once
#include <QtGlobal>

#include <vector>

// The ribbon of the main window as fixed data: tabs, groups and buttons in
// the order they are shown. Texts are UTF-8; a few carry a mark that the
// rules fill from the session ({siglas}, {area.*}). The rules
// (ReglasCinta) decide what of it a session sees.
class TablaCinta {
 public:
  // When an entry is shown.
  enum class Condicion {
    Siempre,
    SoloVenezuela,
    SoloMexicoODesarrollo,
    SoloDesarrollo,
    SoloServidorWeb,
    // The workstation's sales area is a dental clinic.
    SoloConsultorio,
    // The sale windows the company ticked (VentanasVentaCinta); the sales
    // area shows for a ticked restaurant or for a clinic's workstation.
    SoloVentasTienda,
    SoloVentasOficina,
    SoloVentasArea,
  };

  // The command of the sales-area button depends on the workstation.
  static constexpr qint32 kComandoAreaVentas = -1;

  struct Boton {
    qint32 comando;
    const char* titulo;  // empty: the string table's text of comando + 1
    const char* tooltip;
    const char* descripcion;
    Condicion condicion;
    bool verificarPermiso;
    bool separadorAntes;
    qint32 imagen;  // 0: the command's own picture
  };
  struct Grupo {
    qint32 id;
    const char* titulo;
    Condicion condicion;
    std::vector<Boton> botones;
  };
  struct Pestana {
    qint32 id;
    const char* titulo;
    Condicion condicion;
    bool conReportes;  // ends with the report group
    std::vector<Grupo> grupos;
  };

  // Left to right.
  static const std::vector<Pestana>& pestanas();
  static const char* pestanaSeleccionada() { return "Inventario"; }

  // The report group that ends every tab but the web server's.
  static constexpr qint32 kGrupoReportes = -80200000;
  static constexpr qint32 kComandoReportes = 333;
  static constexpr qint32 kImagenReportes = 408;
  static Grupo grupoReportes();
};
