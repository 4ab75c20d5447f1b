#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A register's fixed-width print-out shown on screen as it would print, for
// a workstation with nowhere to print it: the report's title as caption,
// its subtitle above, the lines in a fixed-pitch font, read-only. Closing
// it only closes it; nothing is stored.
class frmVistaTextoCaja : public QDialog {
  Q_OBJECT
 public:
  frmVistaTextoCaja(const QString& titulo, const QString& subtitulo, const QStringList& lineas,
                    QWidget* padre = nullptr);

  QPlainTextEdit* txtTexto() const { return txtTexto_; }
  QLabel* lblSubtitulo() const { return lblSubtitulo_; }
  QPushButton* bCerrar() const { return bCerrar_; }

 private:
  QLabel* lblSubtitulo_ = nullptr;
  QPlainTextEdit* txtTexto_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
