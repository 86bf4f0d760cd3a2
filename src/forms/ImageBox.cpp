/*
 * Shows a picture in a label that paints no frame, margin or background. setPicture keeps a copy
 * for Picture() and, unless stretched, resizes the control to it; a null picture clears it
 * instead.
 */
#include "ImageBox.h"

namespace kl {

ImageBox::ImageBox(QWidget* parent, const QString& name, bool stretch) : QLabel(parent), m_stretch(stretch) {
    setObjectName(name);
    setAutoFillBackground(false);
    setFrameStyle(QFrame::NoFrame);
    setMargin(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(stretch);
}

void ImageBox::setPicture(const QPixmap& picture) {
    if (picture.isNull()) {
        clearPicture();
        return;
    }
    m_picture = picture;
    setPixmap(picture);
    if (!m_stretch) {
        resize(picture.size());
    }
}

void ImageBox::clearPicture() {
    m_picture = QPixmap();
    clear();
}

} // namespace kl
