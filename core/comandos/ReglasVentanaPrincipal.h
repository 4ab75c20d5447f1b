#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
class clsEstacionDeTrabajo;
struct CintaCompleta;

// The main window's rules that need no widget: its captions, the text of
// the connection pane, the Control-key combination, the function keys and
// the ribbon buttons whose right the dispatcher asks although the ribbon
// does not.
class ReglasVentanaPrincipal {
 public:
  // Status-bar panes, in order.
  static constexpr qint32 kPanelConexion = 20000000;
  static constexpr qint32 kPanelModo = 23000000;
  static constexpr qint32 kPanelInformacion = 21000000;
  static constexpr qint32 kPanelWeb = 22000000;
  static QString TextoPanelModo(bool modoListado);
  static QString TooltipPanelModo();
  static QString TextoPanelInformacion();
  static QString TextoPanelWeb();

  static constexpr int kIntervaloTimer = 30000;

  // "<registered name> [(<branch>) ]- <product> v<major>.<minor> RC<revision>";
  // the branch is left out when it is "DEF".
  static QString TituloCompleto(const QString& nombreFiscal, const QString& sede, const QString& producto, int major,
                                int minor, int revision);

  // The connection pane: the user in capitals; with a server,
  // "USER -> SERVER" when it runs on this workstation, else
  // "USER@STATION -> SERVER"; " (SQL Azure)" on the cloud edition.
  static QString TextoConexion(const QString& usuario, const QString& servidor, bool servidorLocal,
                               const QString& nombreEquipo, bool azure);
  // The same, asking the connection for its server. The embedded engine has
  // no server, as an Access file had none.
  static QString TextoConexion(clsDB* db, clsEstacionDeTrabajo* estacion, const QString& usuario);

  // Modifier mask as the combination is stored: 1 Shift, 2 Control, 4 Alt.
  static int MascaraModificadores(bool shift, bool control, bool alt);
  // The database variables (boolean) that add Shift and Alt to the Control key.
  static const QString kVariableControlShift;
  static const QString kVariableControlAlt;
  // 2, plus 1 and 4 by the two variables; 2 without a database.
  static int LeerCombinacionControl(clsDB* db);

  // Command of a function key (1 to 12) on release; kReiniciarSesion for F8;
  // 0 for a key that does nothing.
  static constexpr qint32 kReiniciarSesion = -1;
  static qint32 ComandoTeclaFuncion(int numero);

  // Buttons the ribbon's table offers without asking a right, whose command
  // the dispatcher does guard: they follow the right, so the ribbon never
  // offers what the dispatcher would refuse.
  static void AjustarDisponibilidad(CintaCompleta& cinta, const std::function<bool(qint32, const QString&)>& permiso);
};
