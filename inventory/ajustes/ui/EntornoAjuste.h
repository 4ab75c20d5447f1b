#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "ajustes/ui/ContextoEditorAjuste.h"
#include "caja/SesionCaja.h"

class QWidget;
class clsDB;
class frmAjusteInventario;

// What the adjustment window takes from the rest of the program. The
// running program fills it from its services (DeLaAplicacion); tests build
// their own. What is left unset counts as not installed: the window says so
// when the user asks for it, before anything is written.
struct EntornoAjuste {
  // The line editor the window creates when it opens and drives: lines by
  // hand, the selected line corrected, lines brought in from the counts or
  // from negative stock. Each member is unset when the editor lacks it.
  struct Editor {
    // Shown modally for new lines.
    std::function<void()> agregar;
    // Loads the line selected in the window's grid and shows it modally;
    // false, nothing shown, when it could not be loaded.
    std::function<bool()> editarActual;
    // Fills the window's lines from the counts of the inventory or, with
    // negativos, from its stock rows below zero.
    std::function<void(bool negativos)> desdeTomas;
    // Keeps the editor alive as long as the window.
    std::shared_ptr<void> dueno;
  };

  clsDB* db = nullptr;
  // The logged-in user is the author of every adjustment; the server's
  // clock dates it; company, branch and upload lot stamp it.
  SesionCaja sesion;
  QString inventario = QStringLiteral("DEF");
  QString tituloPrograma = QStringLiteral("Velmora");
  // The user's rights, read silently (no authorisation asked, no denial
  // shown).
  std::function<bool(qint32 permiso)> permiso;
  // The warning to the shared user DEF; true when the work may go on.
  // Unset: it may.
  std::function<bool()> confirmarUsuarioDEF;
  // The logged-in user is DEF, who also reviews the system's adjustments.
  bool usuarioDEF = false;
  // This workstation may make adjustments.
  bool estacionAjustes = true;
  // The report engine; null: the program's service.
  std::shared_ptr<IServicioReportes> reportes;
  // The window's line editor; unset: the adjustment line editor on
  // contextoEditor, whose connection, inventory and user the window fills
  // when they are left empty.
  std::function<Editor(frmAjusteInventario& ventana)> crearEditor;
  ContextoEditorAjuste contextoEditor;
  // The count areas window, shown modally over the window.
  std::function<void(QWidget* dueno)> abrirTomas;
  // The options of the count menu: the one chosen (1 to n), 0 for none.
  std::function<qint32(QWidget* dueno, const QString& titulo, const QStringList& opciones)> elegirOpcion;
  // The question after a document is left with Descargar off: 0 validate,
  // 1 abandon and clear, 2 put on hold, 3 close; -1 cancelled.
  std::function<qint32(QWidget* dueno)> accionSalida;

  bool Permiso(qint32 p) const { return permiso && permiso(p); }

  static EntornoAjuste DeLaAplicacion();
};
