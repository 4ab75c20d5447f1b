#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The administrator account window of the System Options. The system keeps
// no administrator account of the computer, so the window has nothing to
// enter: it explains that the operating system asks for an administrator's
// password whenever an update needs one, and whether that request (pkexec)
// is installed on this workstation.
class frmClaveAdmin : public QDialog {
  Q_OBJECT
 public:
  explicit frmClaveAdmin(const QString& producto = QStringLiteral("Velmora"), QWidget* parent = nullptr);

  // The opener's path: only the user DEF gets the window, shown modally.
  static void Abrir(QWidget* dueno, const QString& producto);

  QLabel* lblNota;
  QLabel* lblEstado;
  QPushButton* bAceptar;
};
