#pragma once
#include <QString>
#include <QtGlobal>

// The serial numbers the lines of a sale must carry, kept by line index
// (1-based, the same index as the line). Until the serials are installed a
// line that requires them is refused: it could never be validated.
class ISerialesRenglon {
 public:
  virtual ~ISerialesRenglon() = default;

  virtual bool Disponible() const { return false; }
  // Entries of a new line (or of one component of it, esComponente).
  virtual void AgregarRenglon(const QString& /*idItem*/, qint32 /*renglon*/, const QString& /*descripcion*/,
                              qint32 /*cantidad*/, const QString& /*idDeposito*/, const QString& /*serial*/,
                              bool /*esComponente*/) {}
  // The line's entries after its quantity changed (for one component when
  // idItemComponente is not empty).
  virtual void EditarRenglon(qint32 /*renglon*/, qint32 /*cantidad*/, const QString& /*idDeposito*/,
                             const QString& /*serial*/, bool /*quitarNumeroMI*/,
                             const QString& /*idItemComponente*/) {}
  // Drops the line's entries.
  virtual void QuitarRenglon(qint32 /*renglon*/) {}
  // The entries of line `anterior` now belong to line `nuevo`.
  virtual void CambiarRenglonItem(qint32 /*anterior*/, qint32 /*nuevo*/) {}
  virtual void Limpiar() {}

  static QString MotivoNoDisponible() {
    return QStringLiteral("Este artículo requiere seriales y no se pueden registrar en esta ventana");
  }
};
