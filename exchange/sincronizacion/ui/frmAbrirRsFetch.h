#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class AperturaAsincrona;
class QLabel;
class QProgressBar;
class clsDB;

// The wait while a query is read on a worker thread (AperturaAsincrona):
// a line of text and a moving bar, no caption. It starts the reading on its
// first showing and hides itself when the rows are in, which ends its modal
// display; closing it before gives a failed reading.
class frmAbrirRsFetch : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbrirRsFetch(QWidget* parent = nullptr);
  ~frmAbrirRsFetch() override;

  // The query and whose connection reads it (none: the application's).
  void PrepararApertura(const QString& Origen, clsDB* db = nullptr);

  bool TodoOK() const { return todoOK_; }
  qint64 numeroRegistros() const { return numeroRegistros_; }
  const QStringList& Columnas() const { return columnas_; }
  const QVector<QVector<QVariant>>& RsResultado() const { return filas_; }
  QString Error() const { return error_; }

  QLabel* Label1() const { return etiqueta_; }
  QProgressBar* ProgressBar1() const { return barra_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void iniciar();
  void alTerminar(bool ok);

  QLabel* etiqueta_ = nullptr;
  QProgressBar* barra_ = nullptr;
  QString origen_;
  clsDB* db_ = nullptr;
  std::unique_ptr<AperturaAsincrona> apertura_;
  bool iniciado_ = false;
  bool todoOK_ = false;
  qint64 numeroRegistros_ = -1;
  QStringList columnas_;
  QVector<QVector<QVariant>> filas_;
  QString error_;
};
